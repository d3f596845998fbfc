#pragma once

#include "engine/engine.h"

/// The sorting order of what plays above the board.
inline constexpr int EFFECTS_ORDER = 10;

/// Adds the EffectsManager, with its templates and a canvas for them above the board.
void BuildEffects(Object& screen, Camera& camera);
