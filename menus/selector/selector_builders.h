#pragma once

#include "engine/engine.h"

/// The selector's two controllers. They stay active, and are built before the tab, which uses their materials.
void BuildLevelSelectorControllers(Object& managers);
/// Makes `tab`, which fills a canvas of the kit, the selector's tab: a card and a road map for every story.
void BuildLevelSelector(Object& tab);
