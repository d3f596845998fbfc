#pragma once

#include "engine/engine.h"

/// Adds "Game Screen": its camera, the backdrop, the board with the line, and the controllers that play it.
/// The managers that serve other screens too (input, levels, moods, sound) belong to the scene.
Object& BuildGameplayScreen(Object& root);
