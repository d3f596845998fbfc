/*
 * Exercises the cells on the grid through direct calls and joins, without a finger, and compares
 * them with the rules they stand for. The main test walks the grid and a headless Board along the
 * same random line and asks both the same questions at each turn. The others pin down single
 * rules: which way pictures point, when a cell turns, what keeps it satisfied and what a reset
 * clears. Each test loads its own board first, since Cell and Join work on the loaded grid.
 */
#include "gameplay/cells/arms.h"
#include "gameplay/cells/grouped_cells.h"
#include "gameplay/cells/plain_cells.h"
#include "gameplay/rules/board.h"
#include "tests/gameplay/grid/grid_test.h"

#include <set>

using enum Direction;

namespace {

class CellsTest : public GridTest {
protected:
    static bool CanStep(const Node& from, const INode* to, Direction side) {
        // Both cells have to agree, on each other and on the side. A step right from (0, 0) asks
        // that cell about leaving by Right and (1, 0) about being entered from Left. The null
        // check comes first because there is no neighbour past the edge, and the previous node is
        // ruled out because going back is not a step.
        return to && to != from.PreviousNode() && to->CanConnectToNode(from) && from.CanConnectToNode(*to) &&
               from.CanConnectToDirection(side) && to->CanConnectFromDirection(Rotator::Opposite(side));
    }

    /// The side of the board that a side of the cell's picture has come to face.
    static Direction Facing(const Node& node, Direction drawn) {
        // Normalizing takes out the cell's scale and rounding takes out the float error, which
        // leaves the whole unit step that DirectionBetween is given.
        const Vec2 turned = Normalized(node.Owner().LocalToWorld().Vector(Offset(drawn)));
        return DirectionBetween({0, 0}, {RoundToInt(turned.x), RoundToInt(turned.y)});
    }
};

TEST_F(CellsTest, AgreeWithTheHeadlessBoardAlongAnyLine) {
    Board board(Load(R"(
        board  0   1   2   3   4   5
            5  .   .   .   .   .   W1
            4  .   D1  D1  .   T1  .
            3  .   .   +   Bv  .   .
            2 (L)  .   .   .   <   .
            1  .   W1  .  (|)  .   H1
            0  S   .   .   .   .   E)"));
    // The fixed seed makes each run take the same walk, so a turn number in a failure can be
    // reached again.
    RandomStream chance(7);
    std::set<NodeType> satisfied;
    for (int turn = 0; turn < 4000; ++turn) {
        const Int2 tip = board.Tip();
        // The upper bounds are exclusive, so taps land on x 0 to 3 and y 1 to 2. That area holds
        // both cells that can turn, (0, 2) and (3, 1), and others that must refuse.
        const Int2 tapped(chance.Range(0, 4), chance.Range(1, 3));
        if (board.Turn(tapped)) {
            // The cell on the grid is clicked only when the headless board has turned, which keeps
            // the two in step.
            Cell(tapped).OnClick();
        }
        for (const Direction side : SIDES) {
            const INode* neighbour = Grid.NodeGrid->GetAdjacentNode(tip.x, tip.y, side);
            ASSERT_EQ(CanStep(Cell(tip), neighbour, side), board.CanMoveTo(tip + Offset(side))) << "turn " << turn;
        }

        const std::vector<Int2> moves = board.Moves();
        // Backs up when the line is stuck and otherwise on one turn in 25, by 1 to 11 steps, so
        // that the walk keeps finding new ways.
        if (moves.empty() || chance.Range(0, 25) == 0) {
            for (int back = chance.Range(1, 12); back > 0; --back) {
                // Disconnecting has to come before StepBack, after which Tip would already name
                // the cell before.
                Cell(board.Tip()).DisconnectToPrevious();
                board.StepBack();
            }
        } else {
            ASSERT_TRUE(board.MoveTo(moves[chance.Range(0, static_cast<int>(moves.size()))]));
            // The tip was read before the move, so this pair is the step the headless board has
            // just made.
            Join({tip, board.Tip()});
        }

        for (const INode* node : Grid.ObjectiveNodes()) {
            if (board.At(node->Position()).GuardsEnd()) {
                ASSERT_EQ(node->IsWellConnected(), board.IsSatisfied(node->Position()))
                    << node->Name() << ", turn " << turn;
                // Nodes that are not satisfied all add Default. The ten expected below are
                // therefore Default and the nine kinds of guarding cell on this board.
                satisfied.insert(node->IsWellConnected() ? node->Type() : NodeType::Default);
            }
        }
    }
    EXPECT_EQ(satisfied.size(), 10u) << "the walk should have satisfied every kind at some time";
}

TEST_F(CellsTest, AreDrawnPointingAsTheirRulesDo) {
    Load(R"(
        board  0   1   2
            0  7   >   B<)");
    for (const Direction first : SIDES) {
        for (const Direction second : SIDES) {
            // Opposite sides need the straight arm at x 1 and sides at a right angle the elbow at
            // x 0. Of the 16 pairs, four are opposite, eight are angled and four are equal and
            // skipped.
            const bool straight = second == Rotator::Opposite(first);
            Node& arm = Cell({straight ? 1 : 0, 0});
            if (first != second) {
                arm.SetPointingDirections({first, second});
                arm.SetupNode();
                // Unturned, the straight picture has its first direction to the right and its
                // second to the left; the elbow has them to the left and down.
                EXPECT_EQ(Facing(arm, straight ? Right : Left), first);
                EXPECT_EQ(Facing(arm, straight ? Left : Down), second);
            }
        }
        Cell({2, 0}).SetPointingDirections({first});
        Cell({2, 0}).SetupNode();
        EXPECT_EQ(Facing(Cell({2, 0}), Left), first);
    }
}

TEST_F(CellsTest, TurnOnlyWhenFreeAndEndUpSquareHoweverFastTheyAreTapped) {
    Load(R"(
        board  0   1   2
            0  S  (7)  7)");
    // The cell at x 2 is drawn without brackets, so it cannot turn and its directions must stay as
    // loaded.
    Cell({2, 0}).OnClick();
    EXPECT_EQ(Cell({2, 0}).PointingDirections(), (Directions{Left, Down}));

    Node& elbow = Cell({1, 0});
    for (int taps = 0; taps < 5; ++taps) {
        elbow.OnClick();
        Step(3);
    }
    Join({{0, 0}, {1, 0}});
    // The line now holds the elbow, so this sixth click must change nothing.
    elbow.OnClick();
    Wait(1);
    // Five clockwise quarter turns come to one: Left goes to Up and Down goes to Left.
    EXPECT_EQ(elbow.PointingDirections(), (Directions{Up, Left}));
    // The remainder accepts any whole number of extra turns: -90, 270 and -450 degrees all give 0
    // here.
    EXPECT_NEAR(std::remainder(elbow.Owner().Rotation() + 90, 360), 0, 0.01);
}

TEST_F(CellsTest, ATeleportStaysSatisfiedWhenTheFingerLiftsAtItsExit) {
    Load(R"(
        board  0   1   2   3
            0  S   W1      W1)");
    Join({{0, 0}, {1, 0}, {3, 0}});
    Cell({3, 0}).OnBackTo();
    EXPECT_TRUE(Cell({1, 0}).IsWellConnected());
    EXPECT_TRUE(Cell({3, 0}).IsWellConnected());
}

TEST_F(CellsTest, AFireflyIsLetGoWhenTheHeadBacksOutOfItButNotWhenItIsBehindTheLine) {
    Load("board 0 1 2\n0     S * .");
    Node& firefly = Cell({1, 0});
    Join({{0, 0}, {1, 0}});
    // The last check needs the firefly to be satisfied again, although the head lets it go in
    // between: OnBackTo and the join after it have to bring that about. By then the line's tip is
    // at x 2, and a leave with the first argument false must not undo it.
    firefly.OnHover(true, true);
    EXPECT_TRUE(firefly.IsWellConnected());
    firefly.OnHover(true, false);
    EXPECT_FALSE(firefly.IsWellConnected());
    firefly.OnBackTo();
    Join({{1, 0}, {2, 0}});
    firefly.OnHover(false, false);
    EXPECT_TRUE(firefly.IsWellConnected());
}

TEST_F(CellsTest, AnOverloadHoldsWhateverTheLineDoes) {
    Load(R"(
        board  0   1   2   3   4   5
            0  S   |   T1      H1  *)");
    // The cell at x 4 is left out on purpose, as the one that must lose its state when the line is
    // taken back.
    for (const int x : {1, 2, 5}) {
        Cell({x, 0}).Overload();
    }
    EXPECT_EQ(Cell({1, 0}).Type(), NodeType::Default);
    // An upright arm would refuse a line coming from the left; overloaded, it lets the line in as
    // a plain cell does.
    EXPECT_TRUE(CanStep(Cell({0, 0}), &Cell({1, 0}), Right));

    Join({{0, 0}, {1, 0}, {2, 0}, {4, 0}, {5, 0}});
    for (const int x : {5, 4, 2, 1}) {
        Cell({x, 0}).DisconnectToPrevious();
        Cell({x, 0}).OnTop(false, false);
        EXPECT_EQ(Cell({x, 0}).IsWellConnected(), x != 4) << x;
    }
}

TEST_F(CellsTest, AResetLeavesNothingOfTheLastAttempt) {
    Load(R"(
        board  0   1   2   3   4   5   6
            0  S   -   T1      H1  H1  E)");
    End& end = Cell<End>({6, 0});
    // Leaves traces of several kinds for the reset to clear: a joined line, an overloaded arm, and
    // an end cell with progress and its lock open.
    Join({{0, 0}, {1, 0}, {2, 0}, {5, 0}});
    Cell({1, 0}).Overload();
    end.SetProgress(0.5f);
    end.SetUnlocked(true);
    Wait(2);

    Grid.ResetGrid();
    // Gives animations time to settle, since the colour and the animator's flag are read below.
    Wait(2);
    EXPECT_FALSE(end.CanConnectFromDirection(Left));
    EXPECT_EQ(end.ProgressBar->FillAmount, 0);
    EXPECT_EQ(Cell({1, 0}).Type(), NodeType::TwoArmStraight);
    for (INode* objective : Grid.ObjectiveNodes()) {
        const Node& node = Cell(objective->Position());
        EXPECT_FALSE(node.IsConnected() || node.IsWellConnected() || node.PreviousNode()) << node.Name();
        EXPECT_EQ(node.Connector->Color.a, 1) << node.Name();
        EXPECT_FALSE(node.Animator->GetBool(Node::ActiveKey)) << node.Name();
    }
}

} // namespace
