#pragma once

#include "engine/engine.h"

/// Adds both result screens, switched off, to the gameplay screen, gives its camera the transition that opens them,
/// and connects them to its HUD and its controller.
void BuildResultScreens(Object& gameScreen, Camera& camera);
