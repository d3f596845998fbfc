#pragma once

#include "app/options.h"

/// Wires the game into the current run and asks for its first scene. Whatever platform services are installed by then
/// are the ones it uses. Throws, with one line for the player, when the content or the scene is missing.
void StartGame(const GameOptions& options);
