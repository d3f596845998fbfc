#pragma once

#include "engine/engine.h"

/// Adds the story log's controller and its screen.
void BuildStoryLog(Object& parent);
