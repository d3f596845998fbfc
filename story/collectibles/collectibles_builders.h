#pragma once

#include "engine/engine.h"

/// Adds the polaroids screen, switched off, and its controller.
void BuildPolaroidsScreen(Object& root);

/// Fills `tab`, which covers the menu, with the scrapbook, and makes it a tab.
void BuildScrapBook(Object& tab);
