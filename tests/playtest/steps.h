#pragma once
// Stretches of play that several scenarios share.

#include "gameplay/content/level_id.h"
#include "tests/playtest/playtest.h"

/// From the splash of a first run to the main scene.
void PassConsent(Playtest& test);
/// Waits for the level, and until its board can be played.
void ReachBoard(Playtest& test, const LevelID& level);
/// Plays the level's solution, and returns at the win.
void Win(Playtest& test, const LevelID& level);

/// For the names of pictures: "t-1".
std::string NameOf(const LevelID& level);
