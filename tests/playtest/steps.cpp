#include "tests/playtest/steps.h"

#include "gameplay/level/level_manager.h"
#include "tests/player/board_player.h"
#include "tests/player/dialogue_reader.h"

std::string NameOf(const LevelID& level) {
    return fmt::format("{0}-{1}", level.Pack, level.Number);
}

void PassConsent(Playtest& test) {
    test->Wait(0.8);
    test.Expect(Playtest::Shows("Orvane"), "the game's name on the splash");
    test.Shot("splash");
    test.WaitFor("the consent screen", [] { return Playtest::FindPressable("Play"); });
    test.Shot("consent");
    test.TapOn("Play");
    test.WaitFor("the main scene", [] { return Scenes::IsLoaded("MainScene"); });
}

void ReachBoard(Playtest& test, const LevelID& level) {
    test.WaitFor("level " + NameOf(level), [&] {
        const LevelManager* levels = LevelManager::Existing();
        return levels && levels->CurrentLevelIDT == level && !Scenes::IsLoaded("Splash");
    });
    ReadDialogue(test.Game(), [&] {
        test.Shot("dialogue-" + NameOf(level));
        test.Tally("dialogues read");
    });
    BoardPlayer(test.Game()).WaitForBoard();
}

void Win(Playtest& test, const LevelID& level) {
    ReachBoard(test, level);
    test.Shot("level-" + NameOf(level));
    BoardPlayer(test.Game()).Solve();
    test.Tally("levels won");
    test.CheckLog();
}
