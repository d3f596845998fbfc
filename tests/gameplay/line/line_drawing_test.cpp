/*
 * Draws on a small board by touch and checks what the line leaves on screen: its segments and
 * points, the head that follows the finger, the fading copies after a cut and the connector that
 * travels over a jump. The helpers read the scene afresh at each call. Points are compared with
 * the cell centres of that moment, so the same check also holds after the board is scaled.
 */
#include "framework/screen/canvas_fitting.h"
#include "gameplay/line/fade_line.h"
#include "gameplay/line/htc_connector.h"
#include "gameplay/line/line_controller.h"
#include "gameplay/line/line_point.h"
#include "tests/player/board_test.h"

namespace {

using Types = std::vector<LineType>;

class LineDrawingTest : public BoardTest {
protected:
    LineDrawingTest() {
        // D0 marks the two dotted cells, the dashed jump runs from T0 at (4, 0) to H0 at (6, 1),
        // and the two W0 at (5, 1) and (2, 2) form a teleport.
        Board.Load(R"(
            board  0   1   2   3   4   5   6
                2  E   .   W0  .       .   .
                1  .                   W0  H0
                0  S   D0  D0  .   T0)");
    }

    static LineController& Lines() { return *LineController::Instance(); }
    static Vec2 Head() { return LinePointController::Instance()->GetLinePointPosition(); }
    static std::size_t FadeLines() { return Scenes::FindAll<FadeLine>().size(); }
    static bool IsOn(Vec2 point, Int2 cell) { return glm::distance(point, BoardPlayer::Cell(cell).Centre()) < 1e-3f; }

    static Types Segments() {
        Types types;
        for (const ConnectionLine* segment : Scenes::FindAll<ConnectionLine>()) {
            types.push_back(segment->GetLineType());
        }
        // The segment being drawn is not in PreviousLines, hence the one more.
        EXPECT_EQ(types.size(), Lines().PreviousLines.size() + 1);
        return types;
    }
};

TEST_F(LineDrawingTest, SegmentsComeWithEachChangeOfTypeAndGoWhenBackedOutOf) {
    Board.Draw({{0, 0}, {4, 0}, {6, 1}, {6, 2}});
    // The type changes at (1, 0), (2, 0), (4, 0) and (6, 1), so four changes make five segments.
    EXPECT_EQ(Segments(),
              (Types{LineType::Default, LineType::Dotted, LineType::Default, LineType::Dashed, LineType::Default}));
    const std::vector<Vec3> points = Lines().GetPositions(20);
    const Cells cells{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {6, 1}, {6, 2}};
    ASSERT_EQ(points.size(), cells.size());
    for (std::size_t i = 0; i < cells.size(); ++i) {
        EXPECT_TRUE(IsOn(points[i], cells[i])) << i;
        // z falls by 0.01 with each point, so the seventh lies at 9.94.
        EXPECT_NEAR(points[i].z, 10 - 0.01 * i, 1e-4);
    }

    Board.Draw({{3, 0}, {1, 0}});
    EXPECT_EQ(Segments(), Types{LineType::Default});
}

TEST_F(LineDrawingTest, ACutLeavesACopyOfEachSegmentThatItTouchesAndNoneStays) {
    Board.Draw({{0, 0}, {4, 0}, {6, 1}, {6, 2}});
    Board.Press({3, 0});
    // The press at (3, 0) falls in the third of five segments, so that one and the two after it
    // are copied. The second cut takes one more, and with no wait between them the earlier three
    // are still there.
    EXPECT_EQ(FadeLines(), 3u);
    Release();
    Board.Press({2, 0});
    EXPECT_EQ(FadeLines(), 4u);
    Wait(1);
    EXPECT_EQ(FadeLines(), 0u);
}

TEST_F(LineDrawingTest, AResetInADottedOrDashedSegmentLeavesAPlainLineToStartWith) {
    for (const Cells& corners : {Cells{{0, 0}, {2, 0}}, Cells{{0, 0}, {4, 0}, {6, 1}}}) {
        Board.Draw(corners);
        ASSERT_NE(Lines().GetCurrentLineType(), LineType::Default);
        Gameplay().Reset();
        Board.Draw({{0, 0}, {0, 1}});
        EXPECT_EQ(Segments(), Types{LineType::Default});
        EXPECT_EQ(Board.Line(), (Cells{{0, 0}, {0, 1}}));
    }
}

TEST_F(LineDrawingTest, TheHeadRunsAlongTheEdgeStaysWhenRefusedAndComesHomeWhenReleased) {
    const Vec2 start = Board.ScreenPoint({0, 0});
    Press(start);
    MoveTo(start + Vec2(10, 60), 0.1);
    // Only the upward part of the finger's way counts: 60 pixels become 0.4 in board space and the
    // 10 sideways are dropped.
    EXPECT_NEAR(glm::distance(Head(), Board.Cell({0, 0}).Centre() + Vec2(0, 0.4f)), 0, 1e-3);
    Wait(1);
    EXPECT_FALSE(IsOn(Head(), {0, 0})) << "the grid's late notice does not take the head from the player";

    Input::QueueMove(start + Vec2(-20, 50));
    MoveTo(start + Vec2(-30, -1));
    const Vec2 held = Head();
    EXPECT_GT(held.y, Board.Cell({0, 0}).Centre().y + 0.1f) << "a step against the wall leaves the head on its edge";
    MoveTo(start + Vec2(-40, -2));
    EXPECT_EQ(Head(), held);

    MoveTo(start + Vec2(10, 60), 0.1);
    Board.Release();
    EXPECT_TRUE(IsOn(Head(), {0, 0}));
}

TEST_F(LineDrawingTest, TheHeadFliesToWhereATeleportComesOutAndTheTrailDoesNot) {
    Board.Draw({{0, 0}, {4, 0}, {6, 1}, {5, 1}});
    // The head needs time for its flight from (5, 1) to (2, 2), while the line's last point stays
    // where the teleport was entered.
    Wait(0.3);
    EXPECT_TRUE(IsOn(Head(), {2, 2}));
    EXPECT_TRUE(IsOn(Lines().GetLinePosition(LAST_POINT), {5, 1}));

    Board.Draw({{2, 2}, {1, 2}});
    EXPECT_EQ(Lines().GetPositions(5).size(), 2u);
}

TEST_F(LineDrawingTest, TheConnectorTravelsWithTheJumpAndReturnsWithACut) {
    const HTCConnector& connector = *Board.Cell({4, 0}).SceneObject().GetInChildren<HTCConnector>();
    const auto lit = [&] { return connector.Animator->GetBool(HTCConnector::ENERGIZED); };
    Board.Press({0, 0});
    Board.DragThrough({{4, 0}});
    MoveTo(Mix(Board.ScreenPoint({4, 0}), Board.ScreenPoint({6, 1}), 0.5f), 0.1);
    // The two come by different transforms, which a board scaled to fit the screen may round apart.
    EXPECT_LT(glm::distance(connector.Owner().Position(), Head()), 1e-4f);

    Board.DragThrough({{6, 1}, {6, 2}});
    Board.Release();
    EXPECT_TRUE(lit() && IsOn(connector.Owner().Position(), {6, 1}));
    // The tap cuts the line back to the cell where the jump starts, so the connector comes back
    // but stays lit; the cut before that cell then puts it out.
    Board.Tap({4, 0});
    EXPECT_TRUE(lit() && IsOn(connector.Owner().Position(), {4, 0}));
    Board.Tap({3, 0});
    EXPECT_FALSE(lit());
}

TEST_F(LineDrawingTest, TheLineStaysOnItsCellsWhileTheBoardIsScaled) {
    Board.Draw({{0, 0}, {0, 1}});
    Gameplay().GameCanvasScaler->SetScaleFactor(0.8f, true);
    EXPECT_TRUE(IsOn(Lines().GetLinePosition(0), {0, 0}));
    EXPECT_TRUE(IsOn(Head(), {0, 1}));
}

TEST_F(LineDrawingTest, APointCanBeWalkedToItsPlace) {
    Board.Draw({{0, 0}, {0, 1}});
    bool arrived = false;
    // The listener is added before the walk starts, so that its end cannot be missed.
    Lines().FinishedMovingToNodeEvent.Add([&] { arrived = true; });
    Lines().StartRoutine(
        Lines().LerpToPostiton(Board.Cell({0, 2}).Centre(), LAST_POINT, true, LineController::LineSpeed::Medium));
    Step(3);
    EXPECT_FALSE(arrived);
    EXPECT_TRUE(WaitUntil([&] { return arrived; }, 1));
    EXPECT_TRUE(IsOn(Lines().GetLinePosition(LAST_POINT), {0, 2}));
}

} // namespace
