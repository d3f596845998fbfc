#include "gameplay/effects/window_animation.h"

#include "flow/game/game_manager.h"

void WindowAnimation::OnEnable() {
    Listen(GameManager::OnLevelComplete, &WindowAnimation::OnLevelComplete);
}

void WindowAnimation::OnReset() {
    m_Animator->Play(IDLE);
}

Routine WindowAnimation::LightUp() {
    // A stream of its own: each window keeps its delay, and the run's shared chance is left alone.
    co_await Seconds(RandomStream(Id()).Range(0.0f, ANIMATION_DELAY));
    m_Animator->Play(COMPLETE);
}
