/*
 * Turns gameplay events into the points of line segments. StartLine opens the first segment;
 * OnMoveTo then fits the point count to the direction of the move, and SetLinePosition places a
 * point and hands the newest ones to the trail. NewLine pushes the current segment onto
 * PreviousLines and DestroyCurrentLine pops one back, so the two work as a stack. Calls that read
 * the current segment's points or counts need one to exist, so StartLine comes first.
 */
#include "gameplay/line/line_controller.h"

#include "gameplay/cells/inode.h"
#include "gameplay/control/gameplay_controller.h"
#include "gameplay/level/level_manager.h"
#include "gameplay/line/connection_line_trail.h"
#include "gameplay/line/fade_line.h"
#include "gameplay/line/line_point.h"

namespace {

/// Far less than the pitch of the cells, and far more than rounding.
constexpr float SAME_PLACE = 0.01f;

} // namespace

void LineController::Awake() {
    SceneSingletonBase::Awake();
    // The leading :: is needed, since the member hides the class of the same name. A reference
    // that is already set is kept.
    if (!FadeLineController) {
        FadeLineController = ::FadeLineController::Instance();
    }
    if (!LinePointController) {
        LinePointController = ::LinePointController::Instance();
    }
}

void LineController::OnEnable() {
    Listen(GameplayController::OnStart, &LineController::StartLine);
    Listen(GameplayController::OnMoveTo, &LineController::OnMoveTo);
    Listen(GameplayController::OnBackTo, &LineController::OnBackTo);
    Listen(GameplayController::OnReset, &LineController::ResetLines);
    Listen(LevelManager::LevelLoaded, &LineController::ResetLines);
}

void LineController::StartLine(INode* node) {
    // A reset keeps the current segment, whichever type it had reached.
    if (CurrentLine && GetCurrentLineType() != LineType::Default) {
        // After ResetLines there is no earlier segment to bring back, so this leaves no current
        // one and the next test creates a Default segment.
        DestroyCurrentLine();
    }
    if (!CurrentLine) {
        CreateCurrentLine(LineType::Default);
    }
    CurrentLine->LineZOffset = StartingZOffset;
    InitializeCurrentLine(*node);
}

void LineController::CreateCurrentLine(LineType type) {
    const Template<ConnectionLine>& look = type == LineType::Dashed   ? DashedLine
                                           : type == LineType::Dotted ? DottedLine
                                                                      : NormalLine;
    CurrentLine = look.Instantiate(*LineParent);
    SetLineType(type);
}

void LineController::InitializeCurrentLine(const INode& node) {
    CurrentLine->NumberOfConnections = 1;
    // Sets index 0 without resizing, so the segment must already have a point there: BoardStroke
    // gives a new one its first, and ResetLines keeps one.
    CurrentLine->SetPosition(0, node.Centre());
    LinePointController->EnableLinePoint(true);
}

void LineController::NewLine(const INode& node, LineType type) {
    bool joined = glm::distance(Vec2(GetLinePosition(LAST_POINT)), node.Centre()) < SAME_PLACE;
    if (joined && NumberOfConnections() <= 1) {
        if (type == GetCurrentLineType()) {
            return;
        }
        // A segment of one cell is replaced, not kept. Its successor starts on the same cell, so
        // it inherits how that cell was reached. Any segment before it is current again and is
        // finished below.
        joined = CurrentLine->Joined;
        DestroyCurrentLine();
    }

    float depth = StartingZOffset;
    if (CurrentLine) {
        // Drops the moving point before the depth is read: with 4 connected cells and 5 points, 4
        // remain, and the last lies on the fourth cell.
        CurrentLine->SetPositionCount(NumberOfConnections());
        depth = GetLinePosition(LAST_POINT).z;
        PreviousLines.push_back(CurrentLine);
    }
    CreateCurrentLine(type);
    CurrentLine->LineZOffset = depth;
    CurrentLine->Joined = joined;
    InitializeCurrentLine(node);
}

// Makes the newest earlier segment current again. With none left, CurrentLine still refers to the
// destroyed object, and StartLine and NewLine count on that testing as empty.
void LineController::DestroyCurrentLine() {
    if (CurrentLine) {
        CurrentLine->Owner().DestroyNow();
    }
    if (!PreviousLines.empty()) {
        CurrentLine = PreviousLines.back();
        PreviousLines.pop_back();
    }
}

bool LineController::DropIfBare() {
    // A segment that is not joined has the only point for its first cell, so it stays as long as that cell does.
    const bool bare = NumberOfConnections() < 2 && CurrentLine->Joined;
    if (bare) {
        DestroyCurrentLine();
    }
    return bare;
}

void LineController::ResetLines() {
    // The exchange empties the member first, so PreviousLines never holds a destroyed segment.
    for (const Ref<ConnectionLine>& line : std::exchange(PreviousLines, {})) {
        line->Owner().DestroyNow();
    }
    if (CurrentLine) {
        CurrentLine->SetPositionCount(1);
        CurrentLine->NumberOfConnections = 0;
        CurrentLine->Joined = false;
    }
    ConnectionLineTrail->ResetLine();
}

void LineController::IncrementLine() {
    if (CurrentLine) {
        CurrentLine->IncrementNumerOfConnections();
    }
}

void LineController::DecrementLine() {
    if (!CurrentLine) {
        return;
    }
    // A joined segment of one cell shares that cell with the segment before it. It goes first, so
    // that the count is taken from the segment that holds the step: a bare dashed one after a
    // normal one of 3 cells should leave 2.
    DropIfBare();
    if (CurrentLine->DecrementNumberOfConnections()) {
        DestroyCurrentLine();
    }
}

// With 3 connected cells, forward gives 4 points: index 2 is the last cell and index 3 moves.
// Backward gives 3, and index 2 itself moves.
void LineController::SetMovingForward(bool forward) {
    if (forward) {
        CurrentLine->SetPositionCount(NumberOfConnections() + 1);
    } else {
        RefreshLinePositionCount();
    }
}

bool LineController::RefreshLinePositionCount() {
    CurrentLine->SetPositionCount(NumberOfConnections());
    return DropIfBare();
}

void LineController::OnMoveTo(Vec2 position, bool forward, INode* from, INode*) {
    if (from) {
        SetMovingForward(forward);
        if (forward) {
            // Puts the connected cell's point back on its centre, as a move backward may have
            // dragged it away.
            SetLinePosition(from->Centre(), PreviousConnecionIndex());
        }
    }
    // Comes after the resize, which may have brought back an earlier segment; the last point is
    // then that segment's.
    SetLinePosition(position, LAST_POINT);
}

void LineController::OnBackTo(Vec2 position, bool, INode*) {
    SetLinePosition(position, LAST_POINT);
}

void LineController::SetLinePosition(Vec2 position, int index) {
    if (CurrentLine) {
        CurrentLine->SetPosition(index, position);
    }
    ConnectionLineTrail->SetPositions(GetPositions(LineTrailCount));
}

// Collects from the newest point backward, then reverses. With a count of 5, a current segment of
// 2 points and an earlier one of 4 that it joins, it takes 2, skips the shared point and takes the
// other 3.
std::vector<Vec3> LineController::GetPositions(int count) const {
    std::vector<Vec3> points;
    auto earlier = PreviousLines.rbegin();
    for (const ConnectionLine* line = CurrentLine; line;) {
        // A joined segment has already given the point that it shares with this one.
        const int last = line->PositionCount() - (line == CurrentLine ? 1 : 2);
        for (int i = last; i >= 0 && std::ssize(points) < count; --i) {
            points.push_back(line->GetPosition(i));
        }
        // Joined belongs to the newer segment of a pair, so it is tested before stepping to the
        // older one.
        line = line->Joined && earlier != PreviousLines.rend() ? earlier++->Get() : nullptr;
    }
    std::ranges::reverse(points);
    return points;
}

Routine LineController::LerpToPostiton(Vec2 position, int index, bool ease, LineSpeed speed) {
    CurrentLine->LineInPosition = false;
    // The segment and the speed are read again each frame, so a change to either takes effect on
    // the way. The loop ends once LineInPosition is true; at() throws if Speeds has no entry for
    // the index.
    while (!CurrentLine->LineInPosition) {
        CurrentLine->MoveTo(position, index, Speeds.at(static_cast<std::size_t>(speed)), ease);
        co_await NextFrame{};
    }
    FinishedMovingToNodeEvent.Raise();
}

// The pointers are for immediate use: DestroyCurrentLine and ResetLines end the segments behind
// them.
std::vector<FadingStrokes*> LineController::AllStrokes() const {
    std::vector<FadingStrokes*> strokes(PreviousLines.begin(), PreviousLines.end());
    strokes.push_back(ConnectionLineTrail);
    if (CurrentLine) {
        strokes.push_back(CurrentLine);
    }
    return strokes;
}

void LineController::ShowLines(bool instant) {
    for (FadingStrokes* strokes : AllStrokes()) {
        strokes->ShowLine(instant);
    }
}

void LineController::HideLines(bool instant) {
    for (FadingStrokes* strokes : AllStrokes()) {
        strokes->HideLine(instant);
    }
}

void LineController::CurrentLineToFadeLine() {
    FadeLineController->CurrentLineToFadeLine(*CurrentLine);
}

void LineController::StartFadeLines() {
    FadeLineController->StartFadeLines();
    FadeLineController->MoveBackLines();
}
