/*
 * Starts, steps and ends tweens. Starting one stamps its start time and adds it to its runner's
 * list, and each pass over that list advances it until it reports that it is over. Aborting only
 * queues the tween in removeTweens; the next pass takes it out in place of a step.
 */
#include "framework/tweenly/runner.h"

#include <array>

namespace TweenlyCore {

float Easing::GetValue(float t, EaseType easeType) {
    constexpr std::array CURVES{Ease::Linear,    Ease::InOutQuad, Ease::InQuad, Ease::OutQuad,
                                Ease::InOutBack, Ease::InBack,    Ease::OutBack};
    const auto index = static_cast<std::size_t>(easeType);
    // CURVES follows the order of EaseType, so BackEaseIn, 5, picks InBack. A value past the table
    // leaves t uneased.
    return index < CURVES.size() ? Eased(CURVES[index], t) : t;
}

void TweenBody::StartTween(Timing timing) {
    isTweenComplete = false;
    OnComplete = std::move(timing.onComplete);
    startTime = Clock::Time() + timing.startDelay;
    animTime = timing.animTime;
    easeType = timing.easeType;
    AddToRunner();
}

void TweenBody::StartOn(const Tracked& target, Timing timing) {
    m_Target = target;
    StartTween(std::move(timing));
}

void TweenBody::OnTweenComplete() {
    if (std::exchange(isTweenComplete, true)) {
        Log::Error("BaseTween - OnComplete called on Completed tween");
        return;
    }
    UpdateTween(1);
    // A copy, since the callback may start this tween again with another.
    if (const Action callback = OnComplete) {
        callback();
    }
}

void TweenBody::AbortTween() {
    if (!isTweenComplete) {
        RemoveFromRunner();
    }
}

bool TweenBody::Advance() {
    if (m_Target.Expired()) {
        return false;
    }
    const auto elapsed = static_cast<float>(Clock::Time() - startTime);
    if (elapsed < 0) {
        return true;
    }
    // A tween with an animTime of 0 goes straight to its completion, so the division never meets a
    // zero.
    if (elapsed < animTime) {
        UpdateTween(Easing::GetValue(elapsed / animTime, easeType));
        return true;
    }
    OnTweenComplete();
    return false;
}

void TweenList::Pass() {
    for (auto index = std::ssize(baseTweens) - 1; index >= 0; --index) {
        const std::shared_ptr<TweenBody> tween = baseTweens[index];
        bool running = false;
        if (const auto aborted = std::ranges::find(removeTweens, tween); aborted != removeTweens.end()) {
            removeTweens.erase(aborted);
        } else {
            Guarded("a Tweenly step", [&] { running = tween->Advance(); });
        }
        if (!running) {
            // Erased by index, not by value: a callback that restarted this tween has pushed it
            // again at the end, and that entry must stay.
            baseTweens.erase(baseTweens.begin() + index);
        }
    }
}

} // namespace TweenlyCore
