/*
 * Places the line's head and switches its states. Gameplay events reach LinePointController, which
 * acts on the LinePoint; for drags and touches ActiveHead filters out a hidden head, so it must be
 * enabled before it is placed. A drag sets the position at once, while ForceMoveToPoint flies the
 * head there with a tween. Touching links the two, as no flight starts while the player holds the
 * line.
 */
#include "gameplay/line/line_point.h"

#include "gameplay/audio/line_point_sound.h"
#include "gameplay/cells/inode.h"
#include "gameplay/control/gameplay_controller.h"
#include "gameplay/grid/grid_manager.h"
#include "gameplay/level/level_manager.h"

namespace {

constexpr float DRAG_TRAIL_TIME = 1;
constexpr float FLIGHT_TRAIL_TIME = 0.2f;

} // namespace

void LinePoint::Awake() {
    if (!Animator) {
        Animator = Owner().Get<Engine::Animator>();
    }
    if (!LinePointTrail) {
        LinePointTrail = Owner().Get<TrailRenderer>();
    }
}

void LinePoint::SetTouching(bool touching) {
    Animator->SetBool(TOUCHING, touching);
    LinePointSound->LineFlow(touching);
}

void LinePointController::Awake() {
    SceneSingletonBase::Awake();
    if (!CurrentLinePoint) {
        CurrentLinePoint = Scenes::Find<LinePoint>(Search::All);
    }
}

void LinePointController::OnEnable() {
    Listen(GameplayController::OnStart, &LinePointController::OnStart);
    Listen(GameplayController::OnReset, &LinePointController::OnReset);
    Listen(GameplayController::OnTouchBegan, &LinePointController::OnTouchBegan);
    Listen(GameplayController::OnTouchEnded, &LinePointController::OnTouchEnded);
    Listen(GameplayController::OnBackToNode, &LinePointController::OnBackToNode);
    Listen(GameplayController::OnMoveTo, &LinePointController::OnMoveTo);
    Listen(GameplayController::OnBackTo, &LinePointController::OnBackTo);
    Listen(GameplayController::OnNodeConnected, &LinePointController::OnLineEndChanged);
    Listen(GameplayController::OnNodeDisconnected, &LinePointController::OnLineEndChanged);
    Listen(GridManager::OnInitialized, &LinePointController::ResetPointToSource);
    // A level may load without a reset, and the head must not linger where the last line ended.
    Listen(LevelManager::LevelLoaded, &LinePointController::OnReset);
}

LinePoint* LinePointController::ActiveHead() const {
    return CurrentLinePoint && CurrentLinePoint->Owner().ActiveSelf() ? CurrentLinePoint.Get() : nullptr;
}

void LinePointController::EnableLinePoint(bool enable) {
    if (CurrentLinePoint) {
        CurrentLinePoint->Owner().SetActive(enable);
    }
}

void LinePointController::SetLinePointPosition(Vec2 position) {
    if (LinePoint* head = ActiveHead()) {
        // A flight that is cut short must still put its trail out.
        Tween::CompleteAll(this);
        // Set after the flight is completed, since completing it puts the head at the flight's own
        // target and the position given here must win.
        head->SetPosition(position);
        head->SetLineTrailTime(DRAG_TRAIL_TIME);
    }
}

void LinePointController::ResetPointToSource() {
    const GameplayController* gameplay = GameplayController::Existing();
    INode* start = GridManager::Instance()->StartNode();
    // Having no gameplay controller counts as having no line.
    if (start && !(gameplay && gameplay->LineEnd())) {
        OnStart(start);
    }
}

void LinePointController::ForceMoveToPoint(Vec2 position) {
    if (Touching || !CurrentLinePoint) {
        return;
    }
    // The start is captured by value, so the path is fixed at take-off: from x 100 to x 300, a
    // share of 0.25 gives 150. The tween is tied to this controller, which is how
    // SetLinePointPosition finds it.
    Tween::Value(this, 0, 1, LinePointLerpTime, [this, start = GetLinePointPosition(), position](float share) {
        OnTweenPosition(Mix(start, position, share));
    }).OnComplete(Bind(this, &LinePointController::OnEndTween));
    CurrentLinePoint->SetLineTrailEnabled(true);
    CurrentLinePoint->SetLineTrailTime(FLIGHT_TRAIL_TIME);
}

// Sets the position directly, because SetLinePointPosition would complete the very tween that is
// calling.
void LinePointController::OnTweenPosition(Vec2 position) {
    if (CurrentLinePoint) {
        CurrentLinePoint->SetPosition(position);
    }
}

void LinePointController::OnEndTween() {
    if (CurrentLinePoint) {
        CurrentLinePoint->SetLineTrailEnabled(false);
    }
}

void LinePointController::OnStart(INode* node) {
    // Comes first, since SetLinePointPosition ignores a hidden head.
    EnableLinePoint(true);
    SetLinePointPosition(node->Centre());
    if (LinePoint* head = ActiveHead()) {
        head->Active(false);
    }
}

void LinePointController::OnTouchBegan() {
    // Recorded even when the head is hidden, because ForceMoveToPoint depends on it.
    Touching = true;
    if (LinePoint* head = ActiveHead()) {
        head->SetLineTrailTime(0);
        head->TouchBegan();
    }
}

void LinePointController::OnTouchEnded() {
    LinePoint* head = ActiveHead();
    // The exchange stands first, so the flag is cleared even without a visible head. An end
    // without a beginning does nothing.
    if (std::exchange(Touching, false) && head) {
        head->SetLineTrailTime(0);
        head->TouchEnded();
    }
}

void LinePointController::OnBackToNode() {
    if (LinePoint* head = ActiveHead()) {
        head->SetLineTrailTime(0);
    }
}

void LinePointController::OnMoveTo(Vec2 position, bool forward, INode* from, INode* to) {
    // The head changes edges by way of the connected cell, never across the corner.
    const bool turned = forward == Forward ? to != ToNode : from == FromNode;
    // Say the last move was forward from A to B. Forward from A to C is a turn, as the target
    // differs; backward from A is one too, as it leaves by another edge; backward from B is not,
    // as it runs along the same edge. A turn shows the cell's centre for this one event, and the
    // next event on that edge follows `position` again.
    SetLinePointPosition(from && turned ? from->Centre() : position);
    // Stored only after the test above, which compares with the previous move.
    ToNode = to;
    FromNode = from;
    Forward = forward;
}

void LinePointController::OnBackTo(Vec2 position, bool, INode*) {
    SetLinePointPosition(position);
}

void LinePointController::OnLineEndChanged(INode*, INode* to) {
    if (LinePoint* head = ActiveHead()) {
        // For a connection and a disconnection alike, `to` is taken as the cell where the line now
        // ends.
        head->Active(to->IsObjective());
    }
}
