#pragma once

#include "engine/engine.h"
#include "gameplay/content/level_id.h"

/// The whole game after start-up: its managers, the board and the menu.
void BuildMainScene(Object& root);
/// The main scene, opening straight on the board of a level.
void BuildPlaygroundAt(Object& root, const LevelID& level);
/// The first infinite level, under the validator of the stored seeds.
void BuildLevelGeneratorScene(Object& root);
