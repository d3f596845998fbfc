#pragma once
// Draws the eye to a power-up button: on the level that introduces it, and whenever the player seems stuck.

#include "framework/core/delayed_calls.h"
#include "gameplay/content/level_id.h"

class PowerUp;

class PowerUpGlow final : public Component {
public:
    // The triggers of its animator.
    static constexpr std::string_view SHOW_KEY = "Show";
    static constexpr std::string_view FTUE_KEY = "FTUE";

    Ref<::PowerUp> PowerUp;
    Ref<Engine::Animator> Animator;
    /// It glows after this many seconds in a level, and after this many without a touch.
    float LevelTime = 60;
    float TouchTime = 15;

private:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

    void GameplayLoaded(const LevelID& level);
    void DialogueScreenHidden();
    void ResetTimers();
    void ShowFTUE();
    void OnTouchEnded() { TouchTimer.StartTimer(); }
    void ShowAfter(RealTimeTimer& timer, float seconds);

    LevelID CurrentLevel{"0", 0};
    RealTimeTimer LevelTimer;
    RealTimeTimer TouchTimer;
};
