#include "flow/data/persistent_data.h"
#include "gameplay/control/gameplay_controller.h"
#include "gameplay/grid/node_grid.h"
#include "tests/player/board_player.h"
#include "tests/playtest/steps.h"

namespace {

/// Clicks the editor's cell on to the kind that lies that many after Default.
void Make(Playtest& test, Int2 cell, int clicks) {
    const std::string name = NodeGrid::CellName(cell.x, cell.y, NodeType::Default);
    for (int click = 0; click < clicks; ++click) {
        test.TapOn(name);
    }
}

/// Makes a level in the editor as a designer does, saves it, comes back to it, and plays and wins it.
void PlayEditor(Playtest& test) {
    constexpr int TO_START = 1;
    constexpr int TO_STRAIGHT = 2;
    constexpr int TO_END = 8;
    const Cells line{{1, 3}, {2, 3}, {3, 3}, {3, 4}, {3, 5}, {4, 5}, {5, 5}, {5, 6}, {5, 7}, {5, 8}};

    test.Options.Game.Scene = PersistentData::EDITOR_SCENE_NAME;
    test.Start();
    test.WaitFor("the editor", [] { return Playtest::FindPressable("Save"); });
    Make(test, line[0], TO_START);
    Make(test, line[1], TO_STRAIGHT);
    Make(test, line[3], TO_STRAIGHT);
    test->PressKey(Key::R);
    Make(test, line[5], TO_STRAIGHT);
    Make(test, line[7], TO_STRAIGHT);
    test->PressKey(Key::R);
    Make(test, line.back(), TO_END);
    test.TapOn("Save");
    test.Expect(Playtest::Shows("saved"), "the editor says that the level is saved");
    Look(test, "editor-saved");

    // A designer comes back to it another day, and plays it from there.
    test.Start();
    test.WaitFor("the editor", [] { return Playtest::FindPressable("Play"); });
    test.Expect(Playtest::Shows("as it was saved"), "the editor opens on the saved level");
    Look(test, "editor-opened");
    test.TapOn("Play");
    BoardPlayer player(test.Game());
    test.WaitFor("the playground", [] { return Scenes::IsLoaded(PersistentData::PLAYGROUND_SCENE_NAME); });
    player.WaitForBoard();
    // The playground keeps the developer's frame timer over the bar, so these are pictures without the checks of Look.
    test->Wait(1);
    test.Shot("editor-level");
    player.Draw(line);
    test.Expect(GameplayController::Instance()->IsLevelComplete(), "the level made in the editor is won");
    test.Tally("levels won");
    test->Wait(1);
    test.Shot("editor-level-won");
}

const Scenario EDITOR("editor", "Makes a level in the editor, saves it, opens it again, and plays and wins it",
                      PlayEditor);

} // namespace
