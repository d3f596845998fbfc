#pragma once

#include "engine/engine.h"

/// Puts a light, with its WindowAnimation, in every window of the picture that `body` shows. The picture marks them
/// itself: `<rect class="window" x y width height>`, or class "beacon" for one that also sweeps a beam. The first
/// `alwaysLit` burn whatever happens.
void BuildWindows(Object& body, const Sprite& picture, int alwaysLit);
