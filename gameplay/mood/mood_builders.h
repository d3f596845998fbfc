#pragma once

#include "engine/engine.h"

/// Adds the MoodController, the bloom, and the managers that keep it and the shared materials in the mood's colours.
void BuildMoodControllers(Object& parent);
