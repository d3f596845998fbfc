#pragma once

#include "flow/data/persistent_data.h"
#include "flow/game/game_manager.h"
#include "gameplay/content/packages_data.h"
#include "tests/player/board_player.h"
#include "tests/player/game_test.h"
#include "tools/levels/level_source.h"

/// The fixture of tests that play levels in the main scene, on a first launch.
class LevelTest : public GameTest {
protected:
    /// A level that no dialogue comes before.
    static inline const LevelID DRAWN{"0", 99};

    using GameTest::GameTest;

    void SetUp() override {
        Start();
        Player.WaitForBoard();
    }

    /// Returns once the mood has settled and the HUD is up.
    void Play(const LevelID& level) {
        GameManager::Instance()->LoadGameplay(level, true);
        Step();
        Player.WaitForBoard();
        Wait(2.2);
    }

    /// Adds the drawing to the content as the level DRAWN, and plays that.
    void PlayDrawn(std::string_view drawing) {
        GameplayData level = ParseLevel(drawing);
        level.LevelNumber = DRAWN.Number;
        PackagesData& content = *PersistentData::PackagesData();
        content.Packages.at(content.PackageIndex(DRAWN.Pack)).SetLevel(std::move(level));
        Play(DRAWN);
    }

    BoardPlayer Player{*this};
};
