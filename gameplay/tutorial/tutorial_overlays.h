#pragma once

#include "engine/engine.h"

class FTUETap;

/// Adds the FTUEController and its three hands. They are drawn above the board and scaled with it, so that they stay on
/// their cells while it settles to a level's size.
void BuildTutorialOverlays(Object& boardCanvas);

/// Makes `root` a tapping hand, hidden until shown: for a screen that keeps one in its own layout.
FTUETap& BuildTapHand(Object& root);
