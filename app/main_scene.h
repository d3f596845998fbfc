#pragma once

#include "engine/engine.h"

/// The whole game after start-up: its managers, the board and the menu.
void BuildMainScene(Object& root);
