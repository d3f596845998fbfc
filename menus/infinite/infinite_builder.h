#pragma once

#include "engine/engine.h"

/// Fills `tab`, which covers the menu, with the way into infinite mode, and makes it a tab.
void BuildInfiniteScreen(Object& tab);
