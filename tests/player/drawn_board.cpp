/*
 * Sets up the managers and the gameplay screen on a bare stage, then feeds levels straight to the
 * level manager. Load parses a drawing, hands it to Show and waits for the board; Show by itself
 * returns without waiting. Both need the constructor to have run, as they reach the managers
 * through their singletons.
 */
#include "tests/player/drawn_board.h"

#include "flow/data/persistent_data.h"
#include "flow/game/game_manager.h"
#include "flow/save/player_save.h"
#include "framework/core/dispatcher.h"
#include "gameplay/control/gameplay_controller.h"
#include "gameplay/gameplay_screen.h"
#include "gameplay/input/input_manager.h"
#include "gameplay/level/level_manager.h"
#include "gameplay/level/load.h"
#include "gameplay/mood/mood_builders.h"
#include "services/analytics/analytics_controller.h"
#include "tools/levels/level_source.h"

const std::string_view DrawnBoard::FULL_BOARD = R"(
    board  0   1   2   3   4   5   6
       10  r   -   *   -  (|)  .   E
        9  L   $   B<  -   <  (|)  7
        8  H0  -   .   >   *   -   J
        7  .   .   .   T0  -   <   7
        6  W0  -  (|)  >   *   -   J
        5  .   .   W0  <   *   7   .
        4  .   .   .   .   r   +   7
        3  .   .   .   .   L   J   |
        2  r   .   D0  D0  -   .   J
        1 (7)  -   *   B<  .   <   7
        0  S   -  (|)  *   >   $   J
    solution R6 U L6 U R3 U L D R4 U2 L2 D R U2 L3 0,6 R6 U L3 0,8 R6 U L6 U R6
)";

DrawnBoard::DrawnBoard(Stage& stage) : BoardPlayer(stage) {
    stage.Build([](Object& root) {
        root.Child("Managers").With<PlayerSave>().With<InputManager>().With<LevelManager>();
        // It would route to a level of its own choosing if it started.
        root.Child("Game Manager").Add<GameManager>().SetEnabled(false);
        // The analytics start the ads, which answer through the dispatcher.
        root.Child("Dispatcher").Add<DispatcherHelper>();
        root.Child("Analytics").Add<AnalyticsController>();
        BuildMoodControllers(root);
        BuildGameplayScreen(root);
    });
    // Comes after Build, which is what adds the PlayerSave that Instance returns.
    PlayerSave::Instance()->Initialize(std::make_unique<NullSaveService>(), std::make_unique<NullSaveService>());
}

void DrawnBoard::Load(std::string_view drawing, const LevelID& id) {
    Show(ParseLevel(drawing), id);
    WaitForBoard();
}

void DrawnBoard::Show(const GameplayData& level, const LevelID& id) {
    LevelManager& levels = *LevelManager::Instance();
    // The id and the level are all in place before LevelLoaded is raised, so a listener that looks
    // them up finds the new level and not the one before.
    PersistentData::CurrentLevel = id;
    levels.CurrentLevelIDT = id;
    levels.CurrentLevel = Load::Game(level);
    LevelManager::LevelLoaded.Raise(id);
    // No story runs here to show a dialogue and hide it again, so gameplay is told directly.
    GameplayController::Instance()->DialogueScreenHidden();
}
