#pragma once

#include "engine/engine.h"

/// Adds the canvas behind the board, with the empty "Environment" that Load::Environment fills for each level.
void BuildBackdrop(Object& screen, Camera& camera);

/// Adds the signal that all scenery sways to, in levels and menus alike, so `parent` must stay active for both.
void BuildSceneryControllers(Object& parent);
