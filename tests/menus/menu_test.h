#pragma once
// The fixture of tests that start in the menu, on the first chapter's road map.

#include "flow/game/game_manager.h"
#include "tests/player/board_player.h"
#include "tests/player/game_test.h"

class MenuTest : public GameTest {
protected:
    /// Starts the game, lets the first level come up, and leaves it for the road map.
    void OpenMenu() {
        Start();
        BoardPlayer(*this).WaitForBoard();
        GameManager::Instance()->LoadLevelSelector({"0", 1}, false);
        Wait(2);
    }
    /// Taps the object, and waits until what it opens has come to rest.
    void TapAndSettle(std::string_view name) {
        Tap(Named(name));
        Wait(1.5);
    }
};
