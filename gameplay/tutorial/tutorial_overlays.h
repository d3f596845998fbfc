#pragma once

#include "engine/engine.h"

/// Adds the FTUEController, with its three hands and a canvas for them above the board.
void BuildTutorialOverlays(Object& screen, Camera& camera);
