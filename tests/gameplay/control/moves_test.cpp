// The rules of every cell kind, and the feel of the drag, through the pointer.

#include "tests/player/board_test.h"

namespace {

using MovesTest = BoardTest;

constexpr std::string_view OPEN_BOARD = R"(
    board  0   1   2   3   4   5   6
        3  .   .   .   .   .   -   E
        2  .   .   .   .   .   .   .
        1  .   .   .   .   .   .   .
        0  S   .   .   .   .   .   .)";

/// Reaches the middle cell from the left.
std::string Crossroads(std::string_view middle) {
    return fmt::format(R"(
        board  0   1   2   3
            2      .   .   E
            1  S  {:^3}  .
            0      .)",
                       middle);
}

TEST_F(MovesTest, EachKindLetsTheLineInAndOutByItsOwnSides) {
    constexpr Int2 START{0, 1};
    constexpr Int2 MIDDLE{1, 1};
    const std::map<char, Int2> exits{{'U', {1, 2}}, {'R', {2, 1}}, {'D', {1, 0}}};
    struct Kind {
        std::string_view Sign;
        bool Enters;
        std::string_view Leaves;
        std::string_view LightsLeaving;
    };
    const Kind kinds[] = {
        {".", true, "URD", ""},
        {"", false},
        {"-", true, "R", "R"},
        {"|", false},
        {">", true, "R", "R"},
        {"<", false},
        {"7", true, "D", "D"},
        {"J", true, "U", "U"},
        {"L", false},
        {"+", true, "URD", ""},
        {"B^", true, "URD", "U"},
        {"B<", false},
        {"*", true, "URD", "URD"},
        {"$", true, "URD", "URD"},
        {"T0", true, "", ""},
        {"H0", false},
        {"D0", true, "URD", ""},
    };
    for (const Kind& kind : kinds) {
        Board.Load(Crossroads(kind.Sign));
        for (const auto& [side, exit] : exits) {
            SCOPED_TRACE(fmt::format("'{}' towards {}", kind.Sign, side));
            Board.Draw({START, MIDDLE, exit});
            const Cells whole{START, MIDDLE, exit};
            const bool leaves = kind.Leaves.find(side) != std::string::npos;
            const Cells line(whole.begin(), whole.begin() + 1 + kind.Enters + leaves);
            EXPECT_EQ(Board.Line(), line);
            EXPECT_EQ(IsLit(MIDDLE), kind.LightsLeaving.find(side) != std::string::npos);

            // The first two lines are dragged back and the last is cut; a terminal gives way only to a cut.
            if (side == 'D' || kind.Sign == "T0") {
                Board.Tap(START);
            } else {
                Board.Draw({line.rbegin(), line.rend()});
            }
            EXPECT_EQ(Board.Line(), Cells{START});
            EXPECT_FALSE(IsLit(MIDDLE));
            EXPECT_EQ(Board.Cell(MIDDLE).NumberOfConnections(), 0);
        }
    }
}

TEST_F(MovesTest, ATapTurnsAFreeArmAndCutsBackToAUsedOne) {
    Board.Load(R"(
        board  0   1   2   3
            0  S  (|)  .   E)");
    Board.Draw({{0, 0}, {2, 0}});
    EXPECT_EQ(Board.Line(), (Cells{{0, 0}}));

    Board.Tap({1, 0});
    Board.Draw({{0, 0}, {2, 0}});
    EXPECT_TRUE(IsLit({1, 0}));

    Board.Press({1, 0});
    EXPECT_EQ(Board.Line(), (Cells{{0, 0}, {1, 0}}));
    EXPECT_FALSE(IsLit({1, 0}));
    Board.DragThrough({{2, 0}});
    EXPECT_TRUE(IsLit({1, 0})) << "the finger that cut the line drags on, and the arm has not turned";
}

TEST_F(MovesTest, ACrossingLightsWhenCrossedTwiceAndNoEdgeIsUsedTwice) {
    Board.Load(R"(
        board  0   1   2   3
            2      .   .   E
            1  S   +   .
            0      .)");
    Board.Draw({{0, 1}, {2, 1}, {2, 2}, {1, 2}, {1, 1}, {2, 1}});
    EXPECT_EQ(Board.Line().back(), Int2(1, 1));
    EXPECT_FALSE(IsLit({1, 1}));

    Board.Draw({{1, 1}, {1, 0}});
    EXPECT_TRUE(IsLit({1, 1}));

    Board.Tap({1, 1});
    EXPECT_EQ(Board.Line().size(), 6u) << "a cut goes back to the latest visit";
}

constexpr std::string_view TELEPORT = R"(
    board  0   1   2   3   4
        1  .   W1  .   W0  .
        0  S   .   W0  W1  E)";

TEST_F(MovesTest, ATeleportLetsGoOfTheFingerAndGoesOnFromItsPartnerOnly) {
    Board.Load(TELEPORT);
    Board.Draw({{0, 0}, {2, 0}, {0, 0}});
    EXPECT_EQ(Board.Line().back(), Int2(2, 0));

    Board.Tap({1, 1});
    EXPECT_EQ(Board.Line().back(), Int2(2, 0));

    Board.Draw({{3, 1}, {4, 1}});
    EXPECT_EQ(Board.Line(), (Cells{{0, 0}, {1, 0}, {2, 0}, {3, 1}, {4, 1}}));
    EXPECT_TRUE(IsLit({2, 0}) && IsLit({3, 1}));

    Board.Tap({1, 0});
    EXPECT_EQ(Board.Line(), (Cells{{0, 0}, {1, 0}}));
    EXPECT_FALSE(IsLit({2, 0}) || IsLit({3, 1}));
}

TEST_F(MovesTest, OneTeleportMayLeadStraightIntoAnother) {
    Board.Load(TELEPORT);
    Board.Draw({{0, 0}, {2, 0}});
    Board.Draw({{3, 1}, {3, 0}});
    Board.Draw({{1, 1}, {0, 1}});
    EXPECT_EQ(Board.Line(), (Cells{{0, 0}, {1, 0}, {2, 0}, {3, 1}, {3, 0}, {1, 1}, {0, 1}}));

    Board.Tap({3, 1});
    Board.Draw({{3, 1}, {4, 1}});
    EXPECT_EQ(Board.Line(), (Cells{{0, 0}, {1, 0}, {2, 0}, {3, 1}, {4, 1}}));
}

TEST_F(MovesTest, AnOverloadedTeleportStillComesApartCleanly) {
    Board.Load(TELEPORT);
    Board.Draw({{0, 0}, {2, 0}});
    Board.Tap({3, 1});
    Board.Cell({2, 0}).Overload();
    Board.Cell({3, 1}).Overload();
    Board.Tap({3, 1});
    Board.Draw({{3, 1}, {4, 1}});
    EXPECT_EQ(Board.Line(), (Cells{{0, 0}, {1, 0}, {2, 0}, {3, 1}, {4, 1}}));

    Board.Tap({1, 0});
    EXPECT_EQ(Board.Line(), (Cells{{0, 0}, {1, 0}}));
}

TEST_F(MovesTest, AJumpLandsOnTheEndCellThatIsAimedAtAndOnNoneThatItPassesOver) {
    Board.Load(R"(
        board  0   1   2   3   4
            3      H0  .
            2      H1          E
            1  S   T0      H0  .
            0      .)");
    Board.Draw({{0, 1}, {1, 1}, {1, 0}});
    EXPECT_EQ(Board.Line().back(), Int2(1, 1));

    Board.Draw({{1, 1}, {1, 3}, {2, 3}});
    EXPECT_EQ(Board.Line(), (Cells{{0, 1}, {1, 1}, {1, 3}, {2, 3}}));
    EXPECT_TRUE(IsLit({1, 1}) && IsLit({1, 3}));

    Board.Draw({{1, 1}, {3, 1}, {4, 1}});
    EXPECT_EQ(Board.Line(), (Cells{{0, 1}, {1, 1}, {3, 1}, {4, 1}}));
    EXPECT_FALSE(IsLit({1, 3}));
}

TEST_F(MovesTest, DoubleLineCellsAreJoinedTwiceRoundALoopButNotThrice) {
    Board.Load(R"(
        board  0   1   2   3
            2      .   .   E
            1  S   D0  D0  .
            0      .   .)");
    Board.Draw({{0, 1}, {2, 1}, {2, 0}, {1, 0}});
    EXPECT_FALSE(IsLit({1, 1}) || IsLit({2, 1}));

    Board.Draw({{1, 0}, {1, 1}, {2, 1}});
    EXPECT_TRUE(IsLit({1, 1}) && IsLit({2, 1}));

    Board.Draw({{2, 1}, {2, 2}, {1, 2}, {1, 1}, {2, 1}});
    EXPECT_EQ(Board.Line().back(), Int2(1, 1));

    Board.Draw({{1, 1}, {1, 2}, {2, 2}, {2, 1}, {1, 1}, {1, 0}, {2, 0}, {2, 1}, {0, 1}});
    EXPECT_EQ(Board.Line(), (Cells{{0, 1}}));
    EXPECT_FALSE(IsLit({1, 1}) || IsLit({2, 1}));
}

TEST_F(MovesTest, AFastDragLeavesTheLineOnEveryCellThatItSweeps) {
    for (const double seconds : {0.15, 0.05, FRAME}) {
        Board.Load(R"(
            board  0   1   2   3   4   5   6
                1                          E
                0  S   -   *   >   $   -   .)");
        Drag(Board.ScreenPoint({0, 0}), Board.ScreenPoint({6, 0}), seconds);
        EXPECT_EQ(Board.Line().size(), 7u) << seconds;
        for (int x = 0; x < 6; ++x) {
            EXPECT_TRUE(IsLit({x, 0})) << seconds << " s, column " << x;
        }

        Drag(Board.ScreenPoint({6, 0}), Board.ScreenPoint({0, 0}), seconds);
        EXPECT_EQ(Board.Line(), (Cells{{0, 0}})) << seconds;
    }
}

TEST_F(MovesTest, TheLineTakesTheCornersThatThePointerTookWithinOneFrame) {
    Board.Load(OPEN_BOARD);
    Board.Press({0, 0});
    for (const Int2 corner : Cells{{0, 2}, {2, 2}, {2, 0}, {4, 0}}) {
        Input::QueueMove(Board.ScreenPoint(corner));
    }
    Step();
    EXPECT_EQ(Board.Line(), (Cells{{0, 0}, {0, 1}, {0, 2}, {1, 2}, {2, 2}, {2, 1}, {2, 0}, {3, 0}, {4, 0}}));
}

TEST_F(MovesTest, TakingHoldAgainDuringTheGlideBackLosesNothing) {
    Board.Load(OPEN_BOARD);
    Drag(Board.ScreenPoint({0, 0}), Board.ScreenPoint({2, 0}) + Vec2(50, 0), 0.2);
    Board.Press({1, 0});
    Wait(0.3);
    EXPECT_EQ(Board.Line(), (Cells{{0, 0}, {1, 0}}));
    Board.DragThrough({{1, 2}});
    EXPECT_EQ(Board.Line(), (Cells{{0, 0}, {1, 0}, {1, 1}, {1, 2}}));
}

TEST_F(MovesTest, AFingerThatTremblesOnABorderTakesNoStep) {
    Board.Load(OPEN_BOARD);
    Board.Press({0, 0});
    for (int frame = 0; frame < 4; ++frame) {
        MoveTo(Mix(Board.ScreenPoint({0, 0}), Board.ScreenPoint({1, 0}), frame % 2 ? 0.52f : 0.48f));
        EXPECT_EQ(Board.Line().size(), 1u);
    }
}

TEST_F(MovesTest, TheDeadZoneKeepsASlightlyStrayFingerFromTurning) {
    Board.Load(OPEN_BOARD);
    Gameplay().DeadZoneActive = true;
    Gameplay().MinimumDeadZone = 0.8f;
    Board.Press({0, 0});
    Board.DragThrough({{2, 0}});
    MoveTo(Mix(Board.ScreenPoint({2, 0}), Board.ScreenPoint({2, 1}), 0.7f), 0.2);
    EXPECT_EQ(Board.Line().back(), Int2(2, 0));
    Board.DragThrough({{2, 1}});
    EXPECT_EQ(Board.Line().back(), Int2(2, 1));
}

/// Whatever a finger does, the line that is drawn is the line that the cells know of.
TEST_F(MovesTest, ScribblingNeverPartsTheDrawingFromTheCells) {
    Board.Load(DrawnBoard::FULL_BOARD);
    RandomStream chance(7);
    for (int round = 0; round < 40; ++round) {
        Board.PlaySolution(chance.Range(2, static_cast<int>(Board.Solution().size()) - 8));
        Vec2 finger = Board.ScreenPoint(Board.Line().back());
        for (int touch = 0; touch < 4; ++touch) {
            Press(finger);
            for (int move = 0; move < 6; ++move) {
                finger += Vec2(chance.Range(-220.0f, 220.0f), chance.Range(-220.0f, 220.0f));
                MoveTo(finger, chance.Range(1, 5) * FRAME);
            }
            Release();
            finger = Board.ScreenPoint(Board.Line().at(chance.Range(0, static_cast<int>(Board.Line().size()))));
        }
        Wait(0.2);

        const Cells line = Board.Line();
        std::map<const INode*, int> visits;
        for (std::size_t i = line.size() - 1; i > 0; --i) {
            const INode& cell = Board.Cell(line[i]);
            ASSERT_EQ(cell.PreviousNode(++visits[&cell]), &Board.Cell(line[i - 1])) << "round " << round;
        }
        ASSERT_EQ(Gameplay().LineEnd(), &Board.Cell(line.back())) << "round " << round;
    }
    Board.Solve();
}

} // namespace
