#pragma once
// Stretches of play that several scenarios share.

#include "flow/save/save_data.h"
#include "gameplay/content/level_id.h"
#include "tests/playtest/playtest.h"

/// Before the first scene: the save of a player who has won every level of the first story, and this many infinite
/// levels with every star, and who last played in infinite mode when `inInfinite`.
void StoreFirstStoryWon(int infiniteLevelsWon, bool inInfinite,
                        const std::function<void(Orvane::Save::CloudSaveData&)>& adjust = {});

/// From the splash of a first run to the main scene.
void PassConsent(Playtest& test);
/// The first half of that: from the splash to the consent screen.
void ReachConsent(Playtest& test);
/// After the press that plays an infinite level: while a live event runs, its message comes first, once.
void PassEventIntroduction(Playtest& test, const LevelID& level);
/// Waits for the level, and until its board can be played.
void ReachBoard(Playtest& test, const LevelID& level);
/// Plays the level's solution, and returns at the win.
void Win(Playtest& test, const LevelID& level);

/// For the names of pictures: "t-1".
std::string NameOf(const LevelID& level);

/// On the screen of photographs, taps each piece that is paid for. Gives how many there were.
int RevealPieces(Playtest& test);

/// Lets the screen come to rest, and takes a picture.
void Look(Playtest& test, std::string_view picture);
void GoBack(Playtest& test);
/// From a story level's win to the press that leaves its results, by way of any photograph that there is to reveal.
void PassResults(Playtest& test, const LevelID& level);
/// From there, after a chapter's last level, until the menu answers again. Puts off the offer of infinite mode.
void WatchStoryEnd(Playtest& test, const std::string& pack);
/// From the menu through the next infinite level, and back.
void PlayInfiniteLevel(Playtest& test);
