/*
 * Runs two one-shot effects through to the destruction of their objects. The circle grows and
 * fades frame by frame in a coroutine, while the spark is carried by a tween whose completion
 * raises the arrival event and books the end.
 */
#include "gameplay/effects/board_effects.h"

#include "framework/core/delayed_calls.h"

void CircleEffect_Controller::Expand(float fromScale, float toScale, float opacity, float lerpTime) {
    startScale = fromScale;
    endScale = toScale;
    startOpacity = opacity;
    lerpDuration = lerpTime;
    Owner().SetScale(startScale);
    StartRoutine(Grow());
}

Routine CircleEffect_Controller::Grow() {
    for (float elapsed = 0; elapsed <= lerpDuration; elapsed += Clock::Delta()) {
        const float progress = InverseLerp(0, lerpDuration, elapsed);
        Owner().SetScale(Mix(startScale, endScale, progress));
        image->SetAlpha(startOpacity * (1 - progress));
        co_await NextFrame{};
    }
    Owner().Destroy();
}

void ReceiverFeedbackEffect::DoEffect(Vec2 from, Vec2 to, float speed) {
    // Distance over speed keeps the pace constant: 10 units at speed 20 take 0.5 seconds.
    Tween::To(Prop::Position(Owner()), to, glm::distance(from, to) / speed)
        .OnComplete(Bind(this, &ReceiverFeedbackEffect::Arrive));
}

void ReceiverFeedbackEffect::Arrive() {
    OnEffectFinished.Raise(*this);
    DelayedCallsManager::WaitForSeconds(Bind(&Owner(), &Object::Destroy), LINGER_TIME);
}
