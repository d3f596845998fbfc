/*
 * Wins infinite levels from all along the stored list and from beyond its end, each in a freshly
 * started game. After each win it checks the stars and the next level in the progress model, then
 * the total on the result screen, and last that a restart leads back to the same board.
 */
#include "app/main_scene.h"
#include "flow/progress/infinite_level_model.h"
#include "levelgen/generator/draft.h"
#include "tests/player/board_player.h"
#include "tests/playtest/steps.h"

namespace {

constexpr int STORED_LEVELS = 5000;
constexpr int STARS = Orvane::LevelGenerator::Draft::STARS;
constexpr int DEFAULT_COUNT = 12;
// Numbers start at 0, so 5000 is the first one past the stored levels.
constexpr int PAST_THE_END[] = {STORED_LEVELS, STORED_LEVELS + 1, 2 * STORED_LEVELS};
/// For the mood's blend and the lighting of the windows, before a picture is taken.
constexpr double LOOK_TIME = 1.8;

/// Starts the game, and takes the player to the level.
void Enter(Playtest& test, int level) {
    test.Options.Game.Scene = "Infinite Playground";
    test.Start([&] {
        StoreFirstStoryWon(level, true);
        // The builder keeps its own copy of the level, as it may run after this callback has
        // returned.
        Scenes::Register(test.Options.Game.Scene, [level](Object& root) {
            BuildPlaygroundAt(root, {InfiniteLevelModel::INFINITE_PACKAGE_KEY, level});
        });
    });
}

void Linger(Playtest& test) {
    if (!test.Options.ShotsFolder.empty()) {
        test->Wait(LOOK_TIME);
    }
}

void WinWithThreeStars(Playtest& test, int number) {
    const LevelID level{std::string(LevelID::INFINITE_KEY), number};
    Enter(test, number);
    ReachBoard(test, level);
    Linger(test);
    Win(test, level);
    const InfiniteLevelModel& progress = *InfiniteLevelModel::Instance();
    test.Expect(progress.GetCollectedStarsCount(number) == STARS, "three stars for " + NameOf(level));
    test.Expect(progress.CurrentLevel().Number == number + 1, "the level after " + NameOf(level) + " to be next");
    test.Tally("stars", STARS);
    Linger(test);
    test.Shot("won-" + NameOf(level));

    // Counts full stars for the levels from 0 up to this one: at three stars each, level 4 waits
    // for 15.
    const std::string total = std::to_string(STARS * (number + 1));
    test.WaitFor("the star tally to reach " + total,
                 [&] { return Playtest::FindPressable("Proceed") && Playtest::Shows(total); });
    Linger(test);
    test.Shot("result-" + NameOf(level));
    test.TapOn("Restart");
    ReachBoard(test, level);
}

void PlayInfinite(Playtest& test) {
    const int count = std::min(test.Options.Count.value_or(DEFAULT_COUNT), STORED_LEVELS);
    for (int i = 0; i < count; ++i) {
        // Multiplying before dividing makes the last step land on level 4999: a count of 12 gives
        // 0, 454, 908 and so on. A count of 1 would divide by zero without the max, and plays
        // level 0.
        WinWithThreeStars(test, i * (STORED_LEVELS - 1) / std::max(count - 1, 1));
    }
    for (const int level : PAST_THE_END) {
        WinWithThreeStars(test, level);
        test.Tally("past the list");
    }
}

const Scenario INFINITE("infinite", "Wins --count levels spread over the stored list, and three past its end",
                        PlayInfinite);

} // namespace
