#pragma once

#include "engine/engine.h"

/// What the bottom bar covers of every tab.
inline constexpr float BOTTOM_BAR_HEIGHT = 184;

/// Adds the menu screen: its camera, its three tabs and the bottom bar.
void BuildMenuScreen(Object& root);
