#pragma once

#include "tests/support/stage.h"

/// Taps through whatever dialogue holds the board back, and returns once it has let go; at once when there is none.
/// `atLastLine` is called when every line is on screen. Throws when the dialogue does not end.
void ReadDialogue(Stage& stage, const Action& atLastLine = {});
