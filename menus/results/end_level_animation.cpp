/*
 * Bridges the end of play and the result screen. Level completion starts a routine that waits,
 * raises the camera and then hands the level's data to the story or the infinite screen. Loading
 * gameplay cancels that routine and lowers the camera.
 */
#include "menus/results/end_level_animation.h"

#include "flow/data/persistent_data.h"
#include "flow/game/game_manager.h"
#include "framework/popups/system_back.h"
#include "gameplay/hud/in_game_ui.h"
#include "menus/results/end_level_view_controller.h"
#include "menus/results/infinite_end_level_view_controller.h"

void EndLevelAnimation::Awake() {
    m_CameraAnimator = Owner().Get<Animator>();
    m_ActivationWait = Seconds(ActivationDelay);
}

void EndLevelAnimation::OnEnable() {
    Listen(GameManager::OnLoadGameplay, &EndLevelAnimation::ResetCamera);
    Listen(GameManager::OnLevelComplete, &EndLevelAnimation::OnLevelComplete);
}

void EndLevelAnimation::ResetCamera() {
    // Without this, a wait left over from the last level would open its results over the new one.
    m_Opening.Stop();
    SetRaised(false);
}

void EndLevelAnimation::SetRaised(bool raised) {
    // The two bools are kept opposite, so the animator is never asked to rise and reset at once.
    m_CameraAnimator->SetBool(TRIGGER_TRANSITION, raised);
    m_CameraAnimator->SetBool(TRIGGER_RESET, !raised);
}

void EndLevelAnimation::OnLevelComplete(const LevelEndData& data) {
    if (data.LevelID.IsTutorial()) {
        return;
    }
    // The HUD's buttons are off by now; its back key would leave for the menu with the result screen still to come.
    InGameUI::Instance()->HomeSystemBackHandler->SetEnabled(false);
    m_Opening = StartRoutine(OpenResults(data));
}

// Takes the data by value because the routine outlives the event call that started it; a reference
// could dangle after the wait.
Routine EndLevelAnimation::OpenResults(LevelEndData data) {
    co_await m_ActivationWait;
    SetRaised(true);
    if (PersistentData::IsInfiniteLevel()) {
        InfiniteEndLevelViewController->ScheduleEndLevelAnimation(data);
    } else {
        EndLevelViewController->ScheduleEndLevelAnimation(data);
    }
}
