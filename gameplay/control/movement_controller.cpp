/*
 * Moves the head of the line, either straight to a point, along the segment between two cells as
 * the finger drags, or by a tween after release, and measures its speed from the distance covered
 * between updates.
 */
#include "gameplay/control/movement_controller.h"

#include "gameplay/cells/inode.h"

void MovementController::Awake() {
    SceneSingletonBase::Awake();
    CurrentTransform = Owner().Child("MovementTransform");
}

void MovementController::SetTransformPosition(Vec2 position) {
    SetCurrentPosition(position);
    // Moved along with the head, so that the jump does not count as speed in the next UpdateSpeed.
    LastFramePosition = position;
}

Vec2 MovementController::GetMovePosition(const INode& nodeFrom, const INode& nodeTo, Vec2 mousePosition) {
    const Vec2 start = nodeFrom.Centre();
    const Vec2 edge = nodeTo.Centre() - start;
    const Vec2 along = Normalized(edge);
    // Projects the finger onto the segment and clamps it to both centres: from (0, 0) to (1, 0), a
    // finger at (1.4, 0.3) gives (1, 0).
    const Vec2 position = start + along * std::clamp(glm::dot(mousePosition - start, along), 0.0f, glm::length(edge));
    SetCurrentPosition(position);
    return position;
}

void MovementController::UpdateSpeed() {
    const float distance = glm::distance(LastFramePosition, CurrentPosition());
    _CurrentSpeed = Clock::Delta() > 0 ? distance / Clock::Delta() : 0;
    LastFramePosition = CurrentPosition();
}

void MovementController::ResetSpeed() {
    LastFramePosition = CurrentPosition();
    _CurrentSpeed = 0;
}

void MovementController::LerpMoveTo(Vec2 position, Action whileMoving, Action onMoveEnd) {
    if (!CurrentTransform) {
        return;
    }
    CancelMove();
    Tween::To(Prop::Position(*CurrentTransform), position, GLIDE_TIME)
        .OnUpdate(std::move(whileMoving))
        .OnComplete(std::move(onMoveEnd));
}
