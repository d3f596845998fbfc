#pragma once

#include "engine/engine.h"

/// Adds the dialogue controller and its screen, which comes and goes with the board's camera.
void BuildDialogue(Object& parent, Camera& camera);
