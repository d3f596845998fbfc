// When the tutorial hands come and go. The cells named here are those of the shipped levels.

#include "gameplay/control/gameplay_controller.h"

#include "flow/data/persistent_data.h"
#include "flow/save/player_save.h"
#include "gameplay/grid/grid_manager.h"
#include "gameplay/tutorial/ftue_controller.h"

namespace {

const LevelID SWIPE_LEVEL{"t", 1};
constexpr Int2 SWIPE_FROM{0, 2};
constexpr Int2 SWIPE_TO{5, 2};

const LevelID BACK_TRACK_LEVEL{"t", 2};
// Signed cell counts for MoveGridSlots, which here starts on the vertical axis and then
// alternates: three cells up, two left, two up.
const std::vector BACK_TRACK_MOVES{3, -2, 2};
constexpr Int2 BACK_TRACK_CELL{3, 5};

const LevelID MOVEMENT_LEVEL{"t", 3};
constexpr std::array<Int2, 4> MOVEMENT_PATH{{{3, 5}, {5, 5}, {5, 7}, {3, 7}}};
constexpr float MOVEMENT_TIME = 3;

const LevelID ROTATE_LEVEL{"1", 2};
constexpr Int2 ROTATE_CELL{3, 1};

bool IsRotatableArm(const INode* node) {
    return KindOf(node->Type()).Rotatable;
}

} // namespace

void GameplayController::ClearFTUE() {
    FTUEController::Instance()->HideAllFTUE();
    FTUENode = nullptr;
    FTUEDestinationNode = nullptr;
    BackTrackFTUE = false;
}

void GameplayController::CheckForFTUE(const LevelID& level) {
    FTUEController::Instance()->HideAllFTUE();
    if (level == SWIPE_LEVEL) {
        ShowSwipeTutorial();
    } else if (level == BACK_TRACK_LEVEL) {
        ShowBackTrackTutorial();
    } else if (level == ROTATE_LEVEL) {
        AskForTap(CellAt(ROTATE_CELL));
    }
    // Not tied to a level ID, so it runs whichever branch was taken and decides for itself whether
    // a hand is due.
    CheckInfiniteModeRotatableFTUE();
}

void GameplayController::ShowSwipeTutorial() {
    FTUENode = CellAt(SWIPE_FROM);
    FTUEDestinationNode = CellAt(SWIPE_TO);
    FTUEController::Instance()->ShowSwipeFTUE(FTUENode->Centre(), FTUEDestinationNode->Centre(), true);
}

void GameplayController::ShowBackTrackTutorial() {
    // While this is set, AcceptsDrags is false and TakeHold turns down every cell but FTUENode, so
    // only a press there can take hold of the line.
    BackTrackFTUE = true;
    // Must come before the moves, because MoveGridSlots steps from ConnectedNode, which this sets.
    StartLine(*GridController->StartNode());
    MoveGridSlots(BACK_TRACK_MOVES, true);
    AskForTap(CellAt(BACK_TRACK_CELL));
}

// The node must not be null, as its centre is read at once. It stays in FTUENode so that a later
// press can be matched against it.
void GameplayController::AskForTap(INode* node) {
    FTUENode = node;
    FTUEController::Instance()->ShowTapFTUE(FTUENode->Centre(), true);
}

// Showing the hand does not save the flag; a tap on the cell does, in CheckTapFTUE. Until then the
// hand returns on infinite levels that have a rotatable objective.
void GameplayController::CheckInfiniteModeRotatableFTUE() {
    if (!PersistentData::IsInfiniteLevel() || PlayerSave::Instance()->ShownRotateFTUE()) {
        return;
    }
    const NodeList& objectives = GridController->ObjectiveNodes();
    if (const auto arm = std::ranges::find_if(objectives, IsRotatableArm); arm != objectives.end()) {
        AskForTap(*arm);
    }
}

void GameplayController::CheckShowMovementFTUE() {
    // TryEnterEndNode can call this many times in one drag, so a hand that is already up is left
    // alone instead of being started again.
    if (CurrentLevel != MOVEMENT_LEVEL || FTUEController::Instance()->ShowingFTUE()) {
        return;
    }
    std::vector<Vec2> path;
    for (const Int2 cell : MOVEMENT_PATH) {
        // Each pass overwrites the last, so (3, 7) remains as the destination, and connecting that
        // cell hides the hand through CheckHideNodeFTUE.
        FTUEDestinationNode = CellAt(cell);
        path.push_back(FTUEDestinationNode->Centre());
    }
    FTUEController::Instance()->ShowMovementFTUE(path, MOVEMENT_TIME, true);
}

void GameplayController::CheckTapFTUE(const INode& node) {
    if (&node == FTUENode) {
        FTUEController::Instance()->HideCurrentFTUE();
        // Saved for a tap on the hinted cell of ROTATE_LEVEL too, which then keeps the
        // infinite-mode hand away.
        PlayerSave::Instance()->SetShownRotateFTUE(true);
    }
}

/// Ends the back-track tutorial if this is the cell that it asks for.
bool GameplayController::CheckBackTrackFTUE(const INode& node) {
    if (&node == FTUENode) {
        BackTrackFTUE = false;
        FTUENode = nullptr;
        FTUEController::Instance()->HideCurrentFTUE();
    }
    // True lets TakeHold carry on, so the press that ends the tutorial can also cut the line back
    // to this cell.
    return !BackTrackFTUE;
}

void GameplayController::CheckHTCFTUE() {
    // TryConnectNodes calls this after Connect, so ConnectedNode is already the terminal just
    // entered.
    const INode* end = GridController->GetPairedNode(*ConnectedNode);
    if (end && !PlayerSave::Instance()->ShownHTCFTUE()) {
        // A hand that is still up could never be hidden once this one had taken its place.
        CheckHideFTUE();
        FTUEController::Instance()->ShowSwipeFTUE(ConnectedNode->Centre(), end->Centre(), false);
        PlayerSave::Instance()->SetShownHTCFTUE(true);
    }
}

void GameplayController::CheckHideNodeFTUE(const INode& node) {
    if (&node == FTUEDestinationNode) {
        FTUEDestinationNode = nullptr;
        CheckHideFTUE();
    }
}

void GameplayController::CheckHideSwipeFTUE() {
    if (FTUEController::Instance()->ShowingSwipeFTUE()) {
        FTUEController::Instance()->HideCurrentFTUE();
    }
}

void GameplayController::CheckHideFTUE() {
    if (FTUEController::Instance()->ShowingFTUE()) {
        FTUEController::Instance()->HideCurrentFTUE();
    }
}
