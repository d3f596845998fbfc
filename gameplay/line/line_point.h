#pragma once
// The head of the line: the bead of light that the player drags.

#include "engine/engine.h"
#include "framework/core/scene_singleton.h"
#include "gameplay/mood/colored_object.h"

class INode;
class LinePointSound;

class LinePoint : public ColoredObject {
public:
    /// The animator's bools: the player holds the line, and the line ends in an objective.
    static constexpr std::string_view TOUCHING = "Touching";
    static constexpr std::string_view ACTIVE = "Active";

    void TouchBegan() { SetTouching(true); }
    void TouchEnded() { SetTouching(false); }
    void Active(bool state) { Animator->SetBool(ACTIVE, state); }
    void BackToNode() {}

    void SetPosition(Vec2 position) { Owner().SetPosition(position); }
    Vec2 GetPosition() const { return Owner().Position(); }
    void SetLineTrailTime(float time) { LinePointTrail->Lifetime = time; }
    void SetLineTrailEnabled(bool state) { LinePointTrail->Emitting = state; }

    // The first two are those of its own object, unless set.
    Ref<Engine::Animator> Animator;
    Ref<TrailRenderer> LinePointTrail;
    Ref<::LinePointSound> LinePointSound;

private:
    void Awake() override;
    void SetTouching(bool touching);
};

/// Keeps the head at the moving end of the line. While the head is hidden, it is left alone.
class LinePointController : public SceneSingleton<LinePointController> {
public:
    void EnableLinePoint(bool enable);
    void SetLinePointPosition(Vec2 position);
    Vec2 GetLinePointPosition() const { return CurrentLinePoint ? CurrentLinePoint->GetPosition() : Vec2(); }
    /// Shows the head on the start cell, unless the line has left it already.
    void ResetPointToSource();
    /// Flies the head to where a teleport comes out, unless the player holds it.
    void ForceMoveToPoint(Vec2 position);

    /// Found in the scene unless set.
    Ref<LinePoint> CurrentLinePoint;
    float LinePointLerpTime = 0.2f;

private:
    void Awake() override;
    void OnEnable() override;
    LinePoint* ActiveHead() const;

    void OnStart(INode* node);
    void OnReset() { EnableLinePoint(false); }
    void OnTouchBegan();
    void OnTouchEnded();
    void OnBackToNode();
    void OnMoveTo(Vec2 position, bool forward, INode* from, INode* to);
    void OnBackTo(Vec2 position, bool forward, INode* to);
    void OnLineEndChanged(INode* from, INode* to);
    void OnTweenPosition(Vec2 position);
    void OnEndTween();

    bool Touching = false;
    // Of the last move.
    bool Forward = false;
    Ref<INode> FromNode;
    Ref<INode> ToNode;
};
