#pragma once

#include "engine/engine.h"

/// Adds the EffectsManager, with its templates and a canvas for them above the board.
void BuildEffects(Object& screen, Camera& camera);
