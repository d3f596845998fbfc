/*
 * Raises cell events and plays short lines on a built board, then checks which clips sound and
 * which impacts the haptics device has recorded. Events are raised straight on the nodes, so a
 * cell can be heard without a real move that reaches it. Impacts pile up until a test takes them
 * and clips ring on until they end, so a test drains or waits out the old ones before the action
 * it measures.
 */
#include "flow/save/player_save.h"
#include "gameplay/haptics/haptics_controller.h"
#include "gameplay/level/level_manager.h"
#include "platform/device/haptics.h"
#include "tests/player/board_test.h"
#include "tests/support/listener.h"

using Platform::Impact;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

namespace {

// Start and end lie three steps apart in a single row, which is what R3 covers. The tests touch
// the two cells between them, (1, 0) and (2, 0).
constexpr std::string_view SMALL_BOARD = R"(
    board  0   1   2   3
        0  S   -   .   E
    solution R3)";

class BoardFeedbackTest : public BoardTest {
protected:
    static INode& First(NodeType type) {
        const NodeList& nodes = GridManager::Instance()->NodeGrid->Nodes();
        const auto found = std::ranges::find(nodes, type, [](const INode* node) { return node->Type(); });
        // A throw in one branch leaves the other an lvalue, so the returned reference is bound to
        // the node itself. A board without the cell fails here with a message, not later on a bad
        // pointer.
        return found == nodes.end() ? throw std::runtime_error("the board has no such cell") : **found;
    }
    // Reading and clearing in one exchange means that each call returns just the impacts since the
    // call before.
    static std::vector<Impact> TakeImpacts() { return std::exchange(Platform::Haptics::Current().Played, {}); }

    /// Waits for silence first.
    std::vector<std::string> SoundsOf(const Event<bool>& event, bool state) {
        // A clip still ringing from an earlier case would otherwise be counted as the answer to
        // this event.
        EXPECT_TRUE(WaitUntil([] { return SoundingClips().empty(); }));
        event.Raise(state);
        return SoundingClips();
    }

    HapticsController& Haptics = *HapticsController::Instance();
};

TEST_F(BoardFeedbackTest, EachKindOfCellAnswersItsEventsWithItsOwnSound) {
    Board.Load(DrawnBoard::FULL_BOARD);
    // In order: an overloaded firefly is not picked up again.
    const std::tuple<NodeType, Event<bool> INode::*, std::string> cases[] = {
        {NodeType::HTCEnd, &INode::OnActive, "effects/htc_click"},
        {NodeType::HTCEnd, &INode::OnEnergized, ""},
        {NodeType::HTCTerminal, &INode::OnActive, ""},
        {NodeType::HTCTerminal, &INode::OnEnergized, "effects/htc_drop"},
        {NodeType::Default, &INode::OnEnergized, ""},
        {NodeType::Wifi, &INode::OnEnergized, ""},
        {NodeType::FourArm, &INode::OnEnergized, "effects/light_up"},
        {NodeType::FourArm, &INode::OnOverload, ""},
        {NodeType::Firefly, &INode::OnEnergized, "effects/firefly_pickup"},
        {NodeType::Firefly, &INode::OnOverload, "effects/powerup_firefly"},
        {NodeType::Firefly, &INode::OnEnergized, ""},
    };
    // The order of the rows matters because the board is loaded once: the firefly keeps its
    // overload from one row to the next.
    for (const auto& [type, event, clip] : cases) {
        SCOPED_TRACE(static_cast<int>(type));
        // Raising false has to be silent in each row, also for the events that sound on true.
        EXPECT_THAT(SoundsOf(First(type).*event, false), IsEmpty());
        if (clip.empty()) {
            EXPECT_THAT(SoundsOf(First(type).*event, true), IsEmpty());
        } else {
            // The table holds the start of the clip's path, so a path that goes on after it passes
            // too. ElementsAre still demands that nothing else sounds.
            EXPECT_THAT(SoundsOf(First(type).*event, true), ElementsAre(StartsWith(clip)));
        }
    }
}

TEST_F(BoardFeedbackTest, TheLineHumsOnlyWhileItIsHeld) {
    Board.Load(SMALL_BOARD);
    Board.Press({0, 0});
    Board.DragThrough({{1, 0}});
    Wait(8);
    // No other clip is allowed here, so whatever the press and the drag set off must have ended
    // within the eight seconds while the hum goes on.
    EXPECT_THAT(SoundingClips(), ElementsAre("effects/line_flow"));
    Board.Release();
    Wait(0.6);
    // Other clips may still be ringing after the release; it is just the hum that has to be gone.
    EXPECT_THAT(SoundingClips(), Not(Contains("effects/line_flow")));
}

TEST_F(BoardFeedbackTest, CellsVibrateOnceEachUntilTheLevelIsWon) {
    Board.Load(SMALL_BOARD);
    LevelManager::LevelLoaded.Raise({"1", 1});
    // Drops any impacts from loading, so that the count starts with the touches below.
    TakeImpacts();
    const auto touchCells = [](bool state) {
        for (const Int2 cell : {Int2(2, 0), Int2(1, 0)}) {
            BoardPlayer::Cell(cell).OnActive.Raise(state);
            BoardPlayer::Cell(cell).OnEnergized.Raise(state);
        }
    };
    touchCells(true);
    touchCells(false);
    // Two cells, two events and two states make eight raises, yet just two impacts may come of
    // them, in this order.
    EXPECT_THAT(TakeImpacts(), ElementsAre(Impact::Light, Impact::Medium));

    Board.Load(SMALL_BOARD);
    Board.Solve();
    // Solving may set off further impacts in between, so this asks only that both strengths occur.
    EXPECT_THAT(TakeImpacts(), testing::IsSupersetOf({Impact::Light, Impact::Medium}));
    // The board is not loaded again after the win, so touches that gave impacts on a fresh board
    // must now give none.
    touchCells(true);
    EXPECT_THAT(TakeImpacts(), IsEmpty());
}

TEST_F(BoardFeedbackTest, VibrationHasADefaultAndFollowsThePlayersSwitch) {
    // None does not mean silence: it falls back to a light impact and is logged under its own
    // name.
    Haptics.PlayVibration(HapticType::None);
    Haptics.PlayVibration(HapticType::HeavyImpact);
    EXPECT_THAT(TakeImpacts(), ElementsAre(Impact::Light, Impact::Heavy));
    EXPECT_TRUE(Logged.Has("<HapticsController> Playing None haptic!"));

    Logged.Clear();
    // The switch is flipped in the save and not on the controller, and the very next vibration
    // must obey it.
    PlayerSave::Instance()->SetHapticsEnabled(false);
    Haptics.PlayVibration(HapticType::HeavyImpact);
    EXPECT_THAT(TakeImpacts(), IsEmpty());
    // A vibration that is switched off must not be logged as played either. The log was cleared
    // above, so an earlier line cannot match.
    EXPECT_FALSE(Logged.Has("haptic!"));
}

} // namespace
