#pragma once

#include "engine/engine.h"

/// Enables the Animator beside it, which begins disabled, some game time after it is enabled itself.
class DelayedAnimator final : public Component {
public:
    explicit DelayedAnimator(float delay = 0) : Delay(delay) {}

    /// Read when it wakes.
    float Delay;

private:
    void Awake() override { m_Wait = Seconds(Delay); }
    void OnEnable() override { StartRoutine(EnableLater()); }
    void OnDisable() override { SetAnimatorEnabled(false); }

    Routine EnableLater() {
        co_await m_Wait;
        SetAnimatorEnabled(true);
    }
    void SetAnimatorEnabled(bool enabled) {
        if (Animator* animator = Owner().Get<Animator>()) {
            animator->SetEnabled(enabled);
        }
    }

    Seconds m_Wait;
};
