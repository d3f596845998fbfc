#pragma once

#include "story/dialogue/dialogue_view.h"

/// From one bubble to the next.
inline constexpr float BUBBLE_SPACING = 76;

Orvane::Story::BubblePrefabs Bubbles();
