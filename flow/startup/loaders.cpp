/*
 * Leads from the current scene to a later one by its position in the scene list, so reordering
 * that list changes where both loaders go.
 */
#include "flow/startup/loaders.h"

#include "flow/startup/consent_controller.h"
#include "framework/prefs/ph_player_prefs.h"

namespace {

int ActiveSceneIndex() {
    return Scenes::IndexOf(Scenes::Active().Name);
}

} // namespace

namespace Modules::Splash_Screen::Scripts {

void Preloader::Awake() {
    // Outside developer mode, messages below Error are dropped from here on.
    if (!Application::IsDeveloper()) {
        Log::SetThreshold(LogLevel::Error);
    }
}

Routine Preloader::LoadAfterPause() {
    using PorthavenFramework::VisualIdentity::Consent::Scripts::ConsentController;
    constexpr float PAUSE = 1.75f;
    co_await Seconds(PAUSE);
    // From index 0 this loads 1, the consent scene's place, or 2 once the policy is accepted.
    Scenes::Load(ActiveSceneIndex() + (PhPlayerPrefs::GetBool(ConsentController::PRIVACY_ACCEPTED) ? 2 : 1));
}

} // namespace Modules::Splash_Screen::Scripts

Routine GameSplash::Load() {
    const auto loading = Scenes::LoadAsync(ActiveSceneIndex() + 1);
    // Holds the loaded scene back until the fade has played.
    loading->AllowActivation = false;
    while (!loading->IsDone) {
        LoadingBar->FillAmount = loading->Progress;
        // The second condition lets the fade run once, as AllowActivation is true afterwards.
        if (loading->Progress >= SceneOperation::READY && !loading->AllowActivation) {
            Animator->SetTrigger(FADE);
            co_await Seconds(FADE_TIME);
            loading->AllowActivation = true;
        }
        co_await NextFrame();
    }
}
