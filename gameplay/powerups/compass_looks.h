#pragma once

#include "engine/engine.h"

/// Builds the compass controller on the board, with the template of its hint lines.
void BuildCompass(Object& board);
