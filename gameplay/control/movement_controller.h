#pragma once
// The drag cursor: an unseen point in the world that stands for the head of the line. It runs along the edge between
// two cells after the finger, and glides back to a cell when the finger lifts.

#include "engine/engine.h"
#include "framework/core/scene_singleton.h"

class INode;

class MovementController : public SceneSingleton<MovementController> {
public:
    static constexpr float GLIDE_TIME = 0.1f;

    Vec2 CurrentPosition() const { return CurrentTransform->Position(); }
    void SetCurrentPosition(Vec2 position) { CurrentTransform->SetPosition(position); }
    /// Places the cursor without counting the jump as speed.
    void SetTransformPosition(Vec2 position);
    /// Moves the cursor to the point between the two centres that is nearest to the finger, and returns it.
    Vec2 GetMovePosition(const INode& nodeFrom, const INode& nodeTo, Vec2 mousePosition);

    /// World units a second, as of the last UpdateSpeed.
    float CurrentSpeed() const { return _CurrentSpeed; }
    void UpdateSpeed();
    void ResetSpeed();

    /// A glide that is under way is dropped without its `onMoveEnd`.
    void LerpMoveTo(Vec2 position, Action whileMoving, Action onMoveEnd);
    /// Brings a glide that is under way to its end at once.
    void CompleteMove() { Tween::CompleteAll(CurrentTransform); }
    void CancelMove() { Tween::KillAll(CurrentTransform); }

private:
    void Awake() override;

    Ref<Object> CurrentTransform;
    float _CurrentSpeed = 0;
    Vec2 LastFramePosition{0, 0};
};
