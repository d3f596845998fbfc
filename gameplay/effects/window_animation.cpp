#include "gameplay/effects/window_animation.h"

#include "flow/game/game_manager.h"

void WindowAnimation::OnEnable() {
    Listen(GameManager::OnLevelComplete, &WindowAnimation::OnLevelComplete);
}

void WindowAnimation::OnReset() {
    m_Animator->Play(IDLE);
}

Routine WindowAnimation::LightUp() {
    Random::Seed(Id()); // each window keeps its own delay from win to win
    co_await Seconds(Random::Range(0.0f, ANIMATION_DELAY));
    m_Animator->Play(COMPLETE);
}
