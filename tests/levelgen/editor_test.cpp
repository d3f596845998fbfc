#include "gameplay/content/environment_data.h"
#include "gameplay/grid/grid_manager.h"
#include "gameplay/level/level_manager.h"
#include "gameplay/mood/mood_controller.h"
#include "levelgen/editor/editor_desk.h"
#include "levelgen/editor/editor_node.h"
#include "tests/player/game_test.h"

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
        Step();
        Tap(Named(list).Get<Dropdown>()->Items->ChildAt(index));
    }

    void Type(const InputField& field, std::string_view text) {
        Tap(field.Owner());
        for (const char character : text) {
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
    for (int i = 0; i < 3; ++i) {
        PressKey(Key::SecondaryButton);
    }
    EXPECT_EQ(cell.Type(), NodeType::Disabled);

    const GridData board = GridManager::Instance()->GetGridData(false);
    EXPECT_EQ(board.GetNodeData(3, 9).Type, NodeType::Disabled);
    EXPECT_EQ(board.GetNodeData(3, 5).NavDirections.size(), 4u);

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
    for (const int group : {0, 1, 2, 3, 4, 0}) {
        PressKey(Key::I);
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
        desk.Arrangements->OnValueChanged.Raise(index);
        Step();
        EXPECT_EQ(std::ssize(desk.Pieces->Options()), Named("Environment").ChildCount());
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

    Type(*scale.InputFields[0], "2");
    Type(*scale.InputFields[1], "4");
    Tap(scale.Constraint->Owner());
    Type(*scale.InputFields[0], "1.5");
    Type(*scale.InputFields[1], "wide");
    EXPECT_EQ(glm::abs(piece.Scale()), Vec2(1.5f, 3));

    const float sign = glm::sign(piece.Scale().x);
    Tap(scale.FlipToggles[0]->Owner());
    Tap(scale.Sliders[1]->Owner());
    EXPECT_LT(glm::distance(piece.Scale(), Vec2(-sign * 2.5f, 5)), 0.01f);

    const Rect track = EventSystem::ScreenRect(panels[1]->Sliders[2]->Owner());
    Drag(track.Centre(), {0, track.Centre().y}, 0.2);
    EXPECT_EQ(piece.Rotation(), 359);
}

TEST_F(EditorTest, TheMoodAndTheDialoguesGoIntoTheLevelsRecord) {
    Choose("Mood", 7);
    Tap(Named("Story"));
    const Object& offers = *Scenes::Find<EditorDesk>()->OfferedDialogues;
    for (const int index : {0, 1, 1}) {
        Tap(*offers.ChildAt(index).Find("Add"));
    }
    Tap(Named("Delete"));

    const Data::Environment record(Named("Environment"));
    EXPECT_EQ(Named("Mood").Get<Dropdown>()->Caption->Content,
              fmt::format("S{0} - {1}", record.LocationID + 1, MoodController::MoodName()));
    EXPECT_GT(record.LocationID, 0);
    EXPECT_EQ(record.Dialogues, std::vector{Data::Dialogue{"t_2"}});

    PressKey(Key::Tab);
    Wait(0.4);
    PressKey(Key::Tab);
    Wait(1);
    EXPECT_EQ(Named("Editor").Get<CanvasGroup>()->Alpha, 0) << "Tab does nothing during a fade";
}

using PlaygroundTest = GameTest;

TEST_F(PlaygroundTest, OpensOnTheFirstStoryLevel) {
    Start("Playground");
    EXPECT_EQ(LevelManager::Instance()->CurrentLevelIDT, (LevelID{"0", 1}));
}

} // namespace
