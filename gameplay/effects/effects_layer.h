#pragma once

#include "engine/engine.h"

/// Adds the EffectsManager, with its templates and a canvas for them above the board.
void BuildEffects(Object& screen, Camera& camera);

/// A world canvas above the board, in the units of the other canvases: 2340 to the height of the camera's view.
Object& BuildCanvasAboveBoard(Object& screen, std::string name, const Camera& camera);
