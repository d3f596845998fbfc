#pragma once

#include "story/collectibles/polaroid.h"

inline constexpr Vec2 POLAROID_SIZE{820, 1000};

/// Builds the configured polaroid at that index. Its element `e` is the picture "polaroids/<id>_<e>", and its title
/// the text "POLAROID_<id>".
Orvane::Collectibles::Polaroid& BuildPolaroid(Object& parent, Vec2 offset, int index, bool scrapBook);
