#pragma once

#include "engine/engine.h"

/// Adds the RatingScreen, hidden, on a canvas of its own.
void BuildRatingScreen(Object& root);
