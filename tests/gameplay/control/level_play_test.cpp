// A level from its showing to its end: the lock, the win, the tutorials, and leaving in the middle of things.

#include "flow/data/persistent_data.h"
#include "flow/game/game_manager.h"
#include "flow/save/player_save.h"
#include "gameplay/content/packages_data.h"
#include "gameplay/tutorial/ftue_controller.h"
#include "tests/player/board_player.h"
#include "tests/player/board_test.h"

namespace {

using LevelPlayTest = BoardTest;

constexpr std::string_view DETOUR = R"(
    board  0   1   2
        1  .   -   .
        0  S   .   E
    solution U R2 D)";

bool HandShows() {
    return FTUEController::Instance()->ShowingFTUE();
}

TEST_F(LevelPlayTest, TheEndUnlocksWhenTheLastSparkArrivesAndLocksAtOnceWhenACellIsLost) {
    int wins = 0;
    GameManager::OnLevelComplete.Add([&] { ++wins; });
    Board.Load(DETOUR);
    Board.Press({0, 0});
    Board.DragThrough({{0, 1}, {1, 1}});
    MoveTo(Board.ScreenPoint({2, 1}));
    EXPECT_FALSE(EndCell().IsUnlocked());
    ASSERT_TRUE(WaitUntil([] { return EndCell().IsUnlocked(); }, 1));

    Board.DragThrough({{1, 1}});
    EXPECT_FALSE(EndCell().IsUnlocked());

    Board.DragThrough({{2, 1}, {2, 0}});
    EXPECT_TRUE(WaitUntil([&] { return wins == 1; }, 1)) << "a finger that waits on the end is let in";
    Board.Release();
    Board.Tap({0, 0});
    EXPECT_EQ(Board.Line(), Board.Solution()) << "a won board takes no touches";
    EXPECT_EQ(wins, 1);
}

TEST_F(LevelPlayTest, PushingAtTheLockedEndBlinksTheMissingCellsOnceInAWhile) {
    Board.Load(DETOUR);
    const Image& sign = *dynamic_cast<Node&>(Board.Cell({1, 1})).Connector;
    const auto blinks = [&] { return sign.Color.r > 0.9f && sign.Color.b < 0.5f; };

    Board.Press({0, 0});
    MoveTo(Mix(Board.ScreenPoint({1, 0}), Board.ScreenPoint({2, 0}), 0.7f), 0.2);
    EXPECT_FALSE(WaitUntil(blinks, 2.5)) << "the finger is not on the end cell yet";

    Board.DragThrough({{2, 0}});
    EXPECT_TRUE(WaitUntil(blinks, 0.1));
    EXPECT_EQ(Board.Line().back(), Int2(1, 0));
    Wait(2);
    EXPECT_FALSE(WaitUntil(blinks, 2.5));
    EXPECT_TRUE(WaitUntil(blinks, 1));
}

TEST_F(LevelPlayTest, ALevelLoadedUnderAHeldLineStartsAfresh) {
    Board.Load(DETOUR);
    Board.Press({0, 0});
    Board.DragThrough({{0, 1}, {1, 1}});
    Board.Load(DETOUR);
    Board.DragThrough({{2, 1}});
    Board.Release();
    Board.Draw({{1, 1}, {2, 1}});
    Gameplay().MoveBackToNode(0, 0);
    EXPECT_EQ(Board.Line(), Cells{});
    Board.Solve();
}

TEST_F(LevelPlayTest, TheBackTrackTutorialDrawsALineAndTakesNothingButItsTap) {
    Board.Load(R"(
        board  0   1   2   3   4   5
            7      .   .
            6      .       E
            5      .   .   .
            4              .
            3              |
            2              S
            1
            0)",
               {"t", 2});
    const Cells drawn{{3, 2}, {3, 3}, {3, 4}, {3, 5}, {2, 5}, {1, 5}, {1, 6}, {1, 7}};
    EXPECT_EQ(Board.Line(), drawn);
    Board.Draw({{1, 7}, {2, 7}});
    Board.Tap({3, 2});
    EXPECT_EQ(Board.Line(), drawn);
    EXPECT_TRUE(HandShows());

    Board.Draw({{3, 5}, {3, 6}});
    EXPECT_TRUE(Gameplay().IsLevelComplete());
    EXPECT_FALSE(PlayerSave::Instance()->ShownRotateFTUE());
    Wait(1.1);
    EXPECT_FALSE(HandShows());
    EXPECT_FALSE(Gameplay().GameplayAnimator->GetBool(GameplayController::SHOW));
}

TEST_F(LevelPlayTest, TheFirstTerminalEverGetsAHandUntilTheJumpLands) {
    for (const bool first : {true, false}) {
        Board.Load(R"(
            board  0   1   2   3   4
                0  S   T0      H0  E)");
        Board.Draw({{0, 0}, {1, 0}});
        EXPECT_EQ(HandShows(), first);
        Board.Draw({{1, 0}, {3, 0}});
        EXPECT_TRUE(WaitUntil([] { return !HandShows(); }, 1));
    }
}

TEST_F(LevelPlayTest, InAGeneratedLevelTheFirstArmThatATapTurnsGetsAHandUntilItIsTapped) {
    const LevelID generated{"Infinite", 4};
    Board.Load(R"(
        board  0   1   2   3
            1  .   -   7   .
            0  S   .   .   E)",
               generated);
    EXPECT_FALSE(HandShows()) << "no arm here turns";
    Board.Load(R"(
        board  0   1   2   3
            1  .   -  (r) (-)
            0  S   .   .   E)",
               generated);
    ASSERT_TRUE(HandShows());
    const Vec2 hand = FTUEController::Instance()->CurrentFTUE->Owner().Position();
    EXPECT_LT(glm::distance(hand, Board.Cell({2, 1}).Centre()), 0.01f);
    Board.Tap({2, 1});
    EXPECT_TRUE(PlayerSave::Instance()->ShownRotateFTUE());
    Board.Load(R"(
        board  0   1   2
            1  .  (-)  .
            0  S   .   E)",
               generated);
    EXPECT_FALSE(HandShows()) << "the hand is shown once";
}

TEST_F(LevelPlayTest, TutorialHandsStayOnTheirCellsWhileTheBoardShrinks) {
    for (const auto& [number, cell] : {std::pair(1, Int2(0, 2)), std::pair(2, Int2(3, 5))}) {
        Board.Load(DETOUR);
        Board.Show(*PersistentData::PackagesData()->Level("t", number, true), {"t", number});
        Board.WaitForBoard();
        const Vec2 hand = FTUEController::Instance()->CurrentFTUE->Owner().Position();
        EXPECT_LT(glm::distance(hand, Board.Cell(cell).Centre()), 0.01f) << number;
    }
}

class BoardFitTest : public BoardTest, public testing::WithParamInterface<Int2> {
protected:
    BoardFitTest() : BoardTest(OnScreen(GetParam())) {}

    static HostOptions OnScreen(Int2 size) {
        HostOptions options = DefaultOptions();
        options.ScreenSize = size;
        return options;
    }
};

TEST_P(BoardFitTest, TheLargestBoardLiesClearOfTheHudWithRoomForItsGlowsAndCanBeWon) {
    Board.Load(DrawnBoard::FULL_BOARD);
    const float unit = Screen::Size().y / PHONE_SCREEN.y;
    const Rect clear{{0, 220 * unit}, Screen::Size() - Vec2(0, 200 * unit)};
    // A cell's light, such as the open lamp's, reaches as far as the next cell's centre.
    const auto centre = [](Int2 cell) { return BoardPlayer::ScreenPoint(cell); };
    const float reach = centre({1, 0}).x - centre({0, 0}).x;
    const Int2 corner(GridManager::Instance()->NodeGrid->Width() - 1, 0);
    EXPECT_GE(centre({0, 0}).x - reach, -1);
    EXPECT_LE(centre(corner).x + reach, Screen::Size().x + 1);
    for (const INode* cell : GridManager::Instance()->NodeGrid->Nodes()) {
        const auto targets = cell->SceneObject().GetAllInChildren<Graphic>();
        const auto target = std::ranges::find(targets, INode::TARGET_TAG, [](auto* part) { return part->Owner().Tag; });
        ASSERT_NE(target, targets.end());
        const Rect onScreen = EventSystem::ScreenRect((*target)->Owner());
        EXPECT_TRUE(clear.Contains(onScreen)) << cell->Name();
        EXPECT_GE(onScreen.Width(), 120) << cell->Name();
    }
    Board.Solve();
}

INSTANTIATE_TEST_SUITE_P(PhoneAndTablet, BoardFitTest, testing::Values(PHONE_SCREEN, TABLET_SCREEN));

} // namespace
