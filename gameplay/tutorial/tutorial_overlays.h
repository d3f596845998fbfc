#pragma once

#include "engine/engine.h"

class FTUETap;

/// Adds the FTUEController, with its three hands and a canvas for them above the board.
void BuildTutorialOverlays(Object& screen, Camera& camera);

/// Makes `root` a tapping hand, hidden until shown: for a screen that keeps one in its own layout.
FTUETap& BuildTapHand(Object& root);
