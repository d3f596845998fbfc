/*
 * Turns an angle that changes over time into a position on the curve. StartTween chains one tween
 * per range, and each step goes through OnAngleUpdate, which reads TweenRadius afresh, so the
 * ease-in shows while the object is already orbiting. Update feeds the same method from
 * AnimatedAngle.
 */
#include "framework/motion/polar_tween.h"

#include "framework/core/delayed_calls.h"
#include "framework/utils/converter.h"

void PolarTween::StartTween() {
    if (!CanStartTween) {
        // Calls StartTween again once CanStartTween is true, and that call passes the check.
        WaitToStart = DelayedCallsManager::WaitUntil(
            this, [this] { return CanStartTweenFunc(); }, [this] { StartTween(); });
        return;
    }
    if (EaseIn) {
        EaseInTween.Kill();
        EaseInTween = Tween::Value(this, 0, MaxRadius, EaseInTime, [this](float radius) { OnRadiusUpdate(radius); });
    }
    Sequence.Kill();
    if (SequenceList.empty()) {
        return;
    }
    Sequence = Tween::Sequence(this);
    // Every range gets an equal share whatever its width: 10 seconds over 4 ranges is 2.5 each.
    const float rangeTime = TweenTime / static_cast<float>(SequenceList.size());
    const auto step = [this](float angle) { OnAngleUpdate(angle); };
    for (const Vec2& range : SequenceList) {
        Sequence.Append(Tween::Value(this, range.x, range.y, rangeTime, step).SetEase(Ease::Linear));
    }
    Sequence.SetLoops(Tween::FOREVER);
}

void PolarTween::ResetPolar() {
    Owner().SetLocalPosition({0, 0});
    Owner().SetWorldRotation(0);
}

void PolarTween::OnAngleUpdate(float angle) {
    // With N = 2 and TweenRadius = 2, 45 degrees gives sin(90) = 1 and radius 2, a petal's tip; 90
    // degrees gives radius 0, the centre.
    const float radius = TweenRadius * std::sin(glm::radians(angle) * static_cast<float>(N));
    Owner().SetLocalPosition(Converter::PolarToCartesian(angle, radius));
    const Vec2 position = Owner().Position();
    // The exchange stores the new position and yields the old one, so the difference is the
    // direction of travel.
    Owner().PointUpAlong(Normalized(position - std::exchange(PreviousPosition, position)));
}

void PolarTween::OnEnable() {
    ResetPolar();
    CanStartTween = PlayOnStart;
    StartTween();
}

void PolarTween::OnDisable() {
    Sequence.Kill();
    EaseInTween.Kill();
    // Otherwise a pending wait could start the orbit on a disabled component.
    WaitToStart.Stop();
}

void PolarTween::Update() {
    if (Animated && AnimatedAngle != PreviousAngle) {
        PreviousAngle = AnimatedAngle;
        OnAngleUpdate(AnimatedAngle);
    }
}
