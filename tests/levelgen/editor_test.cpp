/*
 * Drives the level editor as a user would, with taps, typed text and keys, and then looks at the
 * grid, the backdrop, the captured record and the saved file. The fixture starts the editor scene,
 * and Choose, Make and Type wrap the gestures that the tests repeat. Several tests start the scene
 * again to see what was kept, since the saved file is what carries a board from one start to the
 * next and on into play. Others damage that file or make writing fail.
 */
#include "flow/data/persistent_data.h"
#include "flow/game/game_manager.h"
#include "gameplay/content/environment_data.h"
#include "gameplay/grid/grid_manager.h"
#include "gameplay/level/level_manager.h"
#include "gameplay/mood/mood_controller.h"
#include "levelgen/editor/editor_desk.h"
#include "levelgen/editor/editor_node.h"
#include "platform/storage/files.h"
#include "tests/player/board_player.h"
#include "tests/player/game_test.h"
#include "tests/support/failing_files.h"

#include <regex>

using namespace Orvane::LevelEditor;

namespace {

HostOptions WithKeyboard() {
    HostOptions options = Stage::DefaultOptions();
    options.Developer = true;
    return options;
}

class EditorTest : public GameTest {
protected:
    EditorTest() : GameTest(WithKeyboard()) {
        Start("LevelEditor");
        Step();
    }

    void Choose(std::string_view list, int index) {
        Tap(Named(list));
        // The list gets a frame to open before one of its items is tapped.
        Step();
        Tap(Named(list).Get<Dropdown>()->Items->ChildAt(index));
    }

    /// Clicks a cell on to the kind that lies that many after Default.
    void Make(Int2 at, int clicks) {
        for (int click = 0; click < clicks; ++click) {
            Tap(GridManager::Instance()->Node(at.x, at.y)->SceneObject());
        }
    }

    void Type(const InputField& field, std::string_view text) {
        Tap(field.Owner());
        for (const char character : text) {
            // One character is sent for each frame, and Enter then hands the text to the field.
            Input::QueueText({character});
            Step();
        }
        PressKey(Key::Enter);
    }
};

TEST_F(EditorTest, CellsAreEditedByClicksAndKeysWhileTheGridIsActive) {
    INode& cell = *GridManager::Instance()->Node(3, 9);
    Tap(cell.SceneObject());
    Tap(cell.SceneObject());
    PressKey(Key::R);
    EXPECT_EQ(cell.Type(), NodeType::TwoArmStraight);
    EXPECT_THAT(cell.PointingDirections(), testing::UnorderedElementsAre(Direction::Up, Direction::Down));
    // The secondary button goes back through the kinds: from TwoArmStraight to Start, to Default,
    // and round to Disabled, which is thus the last kind in the cycle.
    for (int i = 0; i < 3; ++i) {
        PressKey(Key::SecondaryButton);
    }
    EXPECT_EQ(cell.Type(), NodeType::Disabled);

    const GridData board = GridManager::Instance()->GetGridData(false);
    EXPECT_EQ(board.GetNodeData(3, 9).Type, NodeType::Disabled);
    // None of this cell's four neighbours is disabled, so it can be left in every direction.
    EXPECT_EQ(board.GetNodeData(3, 5).NavDirections.size(), 4u);

    // The grid is now shown but no longer active, so the next tap must leave the cell as it is.
    Tap(Named("Grid State"));
    Tap(cell.SceneObject());
    EXPECT_EQ(cell.Type(), NodeType::Disabled);
    EXPECT_EQ(Named("Grid State").GetInChildren<Text>()->Content, "GRID VISIBLE");
    EXPECT_THROW(cell.Overload(), std::logic_error);
}

TEST_F(EditorTest, OnlyATeleportChangesItsGroupAndShowsItByColour) {
    auto& cell = *GridManager::Instance()->Node(3, 9)->SceneObject().Get<Orvane::LevelEditor::Node>();
    Tap(cell.Owner());
    PressKey(Key::I);
    EXPECT_EQ(cell.GroupID(), -1);

    cell.SetType(NodeType::Wifi);
    // There are five groups, and the sixth press comes round to 0 again.
    for (const int group : {0, 1, 2, 3, 4, 0}) {
        PressKey(Key::I);
        // Gives the connector time to reach its new colour before it is compared.
        Wait(0.3);
        ASSERT_EQ(cell.GroupID(), group);
        EXPECT_EQ(cell.Connector->Color, cell.GroupIDColors[group]);
    }
}

TEST_F(EditorTest, EveryArrangementOpensWithItsPiecesListedAndTheMoodKept) {
    Choose("Mood", 7);
    const int location = MoodController::LocationID();
    Tap(Named("Bottom Bar").ChildAt(0));
    const EditorDesk& desk = *Scenes::Find<EditorDesk>();
    ASSERT_GT(desk.Arrangements->Options().size(), 1u);
    for (int index = 0; index < std::ssize(desk.Arrangements->Options()); ++index) {
        SCOPED_TRACE(desk.Arrangements->Options()[index]);
        // Raised directly, without going through the list, so that every arrangement can be opened
        // in turn.
        desk.Arrangements->OnValueChanged.Raise(index);
        Step();
        EXPECT_EQ(std::ssize(desk.Pieces->Options()), Named("Environment").ChildCount());
        // Two panels must remain after each change, or old ones would pile up as arrangements are
        // opened.
        EXPECT_EQ(Scenes::FindAll<TransformPropertyUI>().size(), 2u);
        EXPECT_EQ(MoodController::LocationID(), location);
    }
}

TEST_F(EditorTest, TheTransformPanelKeepsProportionsAndSigns) {
    Tap(Named("Bottom Bar").ChildAt(0));
    Choose("Piece", 4);
    Step();
    const Object& piece = Named("Environment").ChildAt(4);
    const std::vector<TransformPropertyUI*> panels = Scenes::FindAll<TransformPropertyUI>();
    ASSERT_EQ(panels.size(), 2u);
    const TransformPropertyUI& scale = *panels[0];

    // The piece is first made 2 by 4. With the constraint on, 1.5 for the width brings the height
    // to 3, and a word that is no number changes nothing. Signs are dropped in the check because
    // the piece may be mirrored.
    Type(*scale.InputFields[0], "2");
    Type(*scale.InputFields[1], "4");
    Tap(scale.Constraint->Owner());
    Type(*scale.InputFields[0], "1.5");
    Type(*scale.InputFields[1], "wide");
    EXPECT_EQ(glm::abs(piece.Scale()), Vec2(1.5f, 3));

    const float sign = glm::sign(piece.Scale().x);
    Tap(scale.FlipToggles[0]->Owner());
    // A tap in the middle of the height slider gives 5. The width follows in the same proportion
    // to 2.5 and keeps the sign that the flip has just given it.
    Tap(scale.Sliders[1]->Owner());
    EXPECT_LT(glm::distance(piece.Scale(), Vec2(-sign * 2.5f, 5)), 0.01f);

    const Rect track = EventSystem::ScreenRect(panels[1]->Sliders[2]->Owner());
    // Pulls the handle to the left edge of the screen, where the rotation must read 359.
    Drag(track.Centre(), {0, track.Centre().y}, 0.2);
    EXPECT_EQ(piece.Rotation(), 359);
}

TEST_F(EditorTest, TheMoodAndTheDialoguesGoIntoTheLevelsRecord) {
    Choose("Mood", 7);
    Tap(Named("Story"));
    const Object& offers = *Scenes::Find<EditorDesk>()->OfferedDialogues;
    // The second Add of the same dialogue has no effect: the three taps leave two dialogues, and
    // one Delete leaves t_2 alone.
    for (const int index : {0, 1, 1}) {
        Tap(*offers.ChildAt(index).Find("Add"));
    }
    Tap(Named("Delete"));

    const Data::Environment record(Named("Environment"));
    // The caption counts locations from 1, while the record counts them from 0.
    EXPECT_EQ(Named("Mood").Get<Dropdown>()->Caption->Content,
              fmt::format("S{0} - {1}", record.LocationID + 1, MoodController::MoodName()));
    EXPECT_GT(record.LocationID, 0);
    EXPECT_EQ(record.Dialogues, std::vector{Data::Dialogue{"t_2"}});
    // A child that is no preset stops the capture before it gets to the dialogues, so the record
    // comes out without them.
    Named("Environment").Child("Stray");
    EXPECT_THAT(Data::Environment(Named("Environment")).Dialogues, testing::IsEmpty()) << "a capture cut short";
    EXPECT_TRUE(Logged.Has("Not saving: Preset Has No Unique Identifier"));
    Scenes::FindObject("Stray")->Destroy();
    Step();

    PressKey(Key::Tab);
    Wait(0.4);
    // Pressed 0.4 seconds into the fade. If it were obeyed, the editor would fade back in and not
    // end at 0.
    PressKey(Key::Tab);
    Wait(1);
    EXPECT_EQ(Named("Editor").Get<CanvasGroup>()->Alpha, 0) << "Tab does nothing during a fade";
}

// Clicks from Default: to Start, to TwoArmStraight, and on through the arms to End.
constexpr int TO_START = 1;
constexpr int TO_STRAIGHT = 2;
constexpr int TO_END = 8;

TEST_F(EditorTest, ABoardMadeHereIsKeptOpensAgainAndPlaysAsALevel) {
    Make({1, 5}, TO_START);
    // The line will run right from 1,5 to the plain corner at 3,5 and then up to the end at 3,8.
    // This straight lies along it as it is, and the one at 3,6 has to be turned.
    Make({2, 5}, TO_STRAIGHT);
    Make({3, 6}, TO_STRAIGHT);
    // The key acts on the cell tapped last, so it must come before the end is made.
    PressKey(Key::R);
    Make({3, 8}, TO_END);
    Tap(Named("Save"));
    ASSERT_TRUE(Platform::Files::Current().Exists(EditorDesk::SavedFile()));

    // Opened again, the editor shows the board as it was saved.
    Start("LevelEditor");
    Step();
    const GridData board = GridManager::Instance()->GetGridData(false);
    EXPECT_EQ(board.GetNodeData(1, 5).Type, NodeType::Start);
    EXPECT_EQ(board.GetNodeData(3, 8).Type, NodeType::End);
    EXPECT_EQ(board.GetNodeData(3, 6).Type, NodeType::TwoArmStraight);
    EXPECT_THAT(board.GetNodeData(3, 6).PointingDirections,
                testing::UnorderedElementsAre(Direction::Up, Direction::Down));

    std::optional<LevelID> won;
    // Listens before the level is started, so the win cannot be missed.
    GameManager::OnLevelComplete.Add([&](const LevelEndData& ended) { won = ended.LevelID; });
    Tap(Named("Play"));
    ASSERT_TRUE(WaitUntil([] { return Scenes::IsLoaded("Playground"); }));
    BoardPlayer player(*this);
    player.WaitForBoard();
    EXPECT_EQ(LevelManager::Instance()->CurrentLevelIDT, *PersistentData::CurrentLevel);
    EXPECT_EQ(BoardPlayer::Cell({2, 5}).Type(), NodeType::TwoArmStraight);
    EXPECT_TRUE(BoardPlayer::Cell({3, 8}).IsObjective());
    // The plain cell at 3,7 lies between the last straight and the end. By the rules of play an
    // end that touches its only straight stays shut.
    player.Draw({{1, 5}, {2, 5}, {3, 5}, {3, 6}, {3, 7}, {3, 8}});
    EXPECT_EQ(won, *PersistentData::CurrentLevel);
}

TEST_F(EditorTest, ABoardThatCannotBePlayedIsKeptButNotPlayed) {
    Make({1, 5}, TO_START);
    Tap(Named("Play"));
    Step();
    EXPECT_TRUE(Scenes::IsLoaded("LevelEditor"));
    EXPECT_THAT(Named("Status").Get<Text>()->Content, testing::HasSubstr("no end node"));
    // Play saves before it judges the board, so unfinished work is kept even when it is refused.
    EXPECT_TRUE(Platform::Files::Current().Exists(EditorDesk::SavedFile()));
}

TEST_F(EditorTest, ALevelThatCannotBeWrittenIsSaidSoAndNotPlayed) {
    Make({1, 5}, TO_START);
    Make({3, 5}, TO_END);
    // Only writing and making folders fail, and reading goes on as usual.
    Platform::Files::Install<FailingFiles>().Fails = [](const auto& next) {
        return next.What == FailingFiles::Kind::Write || next.What == FailingFiles::Kind::MakeFolder;
    };
    for (const char* key : {"Save", "Play"}) {
        Tap(Named(key));
        Step();
        EXPECT_THAT(Named("Status").Get<Text>()->Content, testing::HasSubstr("could not be saved")) << key;
    }
    EXPECT_TRUE(Scenes::IsLoaded("LevelEditor"));
    // One entry for each button, so Play tries to save as well and stops when that fails.
    EXPECT_EQ(Logged.Count("not saved"), 2);
}

TEST_F(EditorTest, ASavedLevelThatCannotBeReadIsSetAsideAndTheBoardStartsEmpty) {
    Platform::Files& files = Platform::Files::Current();
    Make({1, 5}, TO_START);
    Tap(Named("Save"));
    const std::string good = files.Read(EditorDesk::SavedFile()).value();
    const auto damaged = [&](std::string_view part, std::string_view into) {
        std::string text = good;
        // Changes the first match only. If the part is not in the text, find gives npos and
        // replace throws, so a change in the saved format fails the test and does not pass as
        // damage.
        return text.replace(text.find(part), part.size(), into);
    };
    // The first two are cut short or lack their cells. The others are whole files in which one
    // position, kind or direction has been swapped for one that the editor refuses.
    const std::vector<std::string> damages{
        R"({"GridData": 7)",
        R"({"GridData": {"GridWidth": 3, "GridHeight": 1}})",
        damaged(R"("Position":[0,0])", R"("Position":[6,10])"),
        damaged(R"("Type":0)", R"("Type":2)"),
        damaged(R"("NavDirections":[2,1])", R"("NavDirections":[2,9])"),
    };
    for (const std::string& damage : damages) {
        files.Replace(EditorDesk::SavedFile(), damage);
        Start("LevelEditor");
        Step();
        // The file has to leave its place, or it would be refused again at the next start.
        EXPECT_FALSE(files.Exists(EditorDesk::SavedFile())) << damage;
        EXPECT_EQ(GridManager::Instance()->Node(1, 5)->Type(), NodeType::Default) << damage;
    }
    EXPECT_EQ(Logged.Count("set aside as"), std::ssize(damages));
    // The number goes up with each damaged file, so the fifth ends in 5 and an earlier one is not
    // overwritten.
    EXPECT_TRUE(files.Exists(fmt::format("{0}.damaged-{1}", EditorDesk::SavedFile().string(), damages.size())));

    // A level with no backdrop is no fault: the editor shows its board over the sky alone.
    files.Replace(EditorDesk::SavedFile(),
                  std::regex_replace(good, std::regex(R"("Presets":\[.*?\],)"), R"("Presets":[],)"));
    Start("LevelEditor");
    Step();
    EXPECT_EQ(GridManager::Instance()->Node(1, 5)->Type(), NodeType::Start);
    Tap(Named("Story"));
    Tap(*Scenes::Find<EditorDesk>()->OfferedDialogues->ChildAt(0).Find("Add"));
    EXPECT_EQ(Scenes::Find<EditorDesk>()->StoryManager->DialogueIDs.size(), 1u);
}

using PlaygroundTest = GameTest;

// No level is chosen before the scene starts, so this fixes which one it falls back on.
TEST_F(PlaygroundTest, OpensOnTheFirstStoryLevel) {
    Start("Playground");
    EXPECT_EQ(LevelManager::Instance()->CurrentLevelIDT, (LevelID{"0", 1}));
}

} // namespace
