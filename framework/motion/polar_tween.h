#pragma once

#include "engine/engine.h"

/// Flies its object round a rose curve about its parent's origin, facing the way it goes.
class PolarTween final : public Component {
public:
    float TweenRadius = 2;
    /// For one pass through all of SequenceList.
    float TweenTime = 10;
    /// The petal factor.
    int N = 2;
    /// Whether the radius first grows from nothing to MaxRadius.
    bool EaseIn = false;
    float EaseInTime = 0;
    float MaxRadius = 0;
    /// The orbit waits for this, which takes the value of PlayOnStart whenever the component is enabled.
    bool CanStartTween = false;
    bool PlayOnStart = true;
    /// Whether the object follows AnimatedAngle, for a clip to drive.
    bool Animated = false;
    float AnimatedAngle = 0;
    /// Ranges of degrees, from x to y, run through in turn and without end.
    std::vector<Vec2> SequenceList;

    void StartTween();
    void ResetPolar();
    void OnAngleUpdate(float angle);
    void OnRadiusUpdate(float radius) { TweenRadius = radius; }
    bool CanStartTweenFunc() const { return CanStartTween; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    float PreviousAngle = 0;
    Tween Sequence;
    Tween EaseInTween;
    RoutineHandle WaitToStart;
    Vec2 PreviousPosition{0, 0};
};
