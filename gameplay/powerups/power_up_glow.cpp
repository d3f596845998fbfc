/*
 * Two timers ask each frame whether the level or the time since the last touch has run past its
 * limit, and set the glow trigger if the power-up can be used. Hiding the dialogue screen restarts
 * both and, a delay later, sets the introductory trigger if the loaded level is the one that
 * unlocks the power-up.
 */
#include "gameplay/powerups/power_up_glow.h"

#include "flow/game/game_manager.h"
#include "gameplay/control/gameplay_controller.h"
#include "gameplay/powerups/power_up.h"
#include "story/dialogue/dialogue_controller.h"

namespace {

constexpr float FTUE_DELAY = 1;

} // namespace

void PowerUpGlow::Awake() {
    GameManager::OnLoadGameplay.Add(this, &PowerUpGlow::GameplayLoaded);
    DialogueController::DialogueScreenHidden.Add(this, &PowerUpGlow::DialogueScreenHidden);
}

void PowerUpGlow::OnEnable() {
    Listen(GameplayController::OnTouchEnded, &PowerUpGlow::OnTouchEnded);
}

void PowerUpGlow::Update() {
    ShowAfter(LevelTimer, LevelTime);
    ShowAfter(TouchTimer, TouchTime);
}

void PowerUpGlow::ShowAfter(RealTimeTimer& timer, float seconds) {
    if (timer.StopTimer() > seconds && PowerUp->CanUse) {
        // Restarting here spaces the glows out: with LevelTime at 60, the next one from that timer
        // needs more than another 60 seconds.
        timer.StartTimer();
        Animator->SetTrigger(SHOW_KEY);
    }
}

void PowerUpGlow::GameplayLoaded(const LevelID& level) {
    CurrentLevel = level;
    LevelTimer.StartTimer();
}

void PowerUpGlow::DialogueScreenHidden() {
    ResetTimers();
    DelayedCallsManager::WaitForSeconds(Bind(this, &PowerUpGlow::ShowFTUE), FTUE_DELAY);
}

void PowerUpGlow::ResetTimers() {
    LevelTimer.StartTimer();
    TouchTimer.StartTimer();
}

void PowerUpGlow::ShowFTUE() {
    if (CurrentLevel == LevelID{PowerUp->UnlockPackageID, PowerUp->UnlockLevelID}) {
        Animator->SetTrigger(FTUE_KEY);
    }
}
