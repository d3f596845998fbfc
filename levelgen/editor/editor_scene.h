#pragma once

#include "engine/engine.h"

/// A grid of editor cells over a backdrop, with the panels that arrange the backdrop and list the level's dialogues.
void BuildLevelEditorScene(Object& root);
