#pragma once

#include "engine/engine.h"

/// Builds the HUD, which takes the top 200 and the bottom 220 units of the screen, and returns its canvas.
/// `visuals` is active only while the gameplay screen shows; the power-ups draw on `board`.
Canvas& BuildHud(Object& screen, Object& visuals, Object& board);
