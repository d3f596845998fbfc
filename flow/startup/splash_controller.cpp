/*
 * Starts a routine that loads the next scene beside the splash, plays an exit and then unloads the
 * active scene. Whether the ConsentAsked key exists decides both the scene and the exit. With a
 * scene name or the animator unset, Start logs an error and loads nothing.
 */
#include "flow/startup/splash_controller.h"

#include "framework/prefs/ph_player_prefs.h"
#include "framework/utils/extensions.h"

namespace PorthavenFramework::VisualIdentity::Splash::Scripts {

void SplashController::Start() {
    if (consentSceneName.empty() || mainSceneName.empty()) {
        Log::Error("[VisualIdentity] : Scene names missing on the SplashController component");
    } else if (!animator) {
        Log::Error("[VisualIdentity] : Missing Animator reference on the SplashController component");
    } else {
        CheckForNextScene();
    }
}

void SplashController::CheckForNextScene() {
    StartRoutine(LoadNextScene(PhPlayerPrefs::HasKey(Core::RuntimeConstants::ConsentAsked)));
}

Routine SplashController::LoadNextScene(bool isConsentAsked) {
    if (isLoadingNextScene) {
        co_return;
    }
    co_await EndOfFrame();
    isLoadingNextScene = true;
    const auto loading = Scenes::LoadAsync(isConsentAsked ? mainSceneName : consentSceneName, LoadMode::Additive);
    co_await Until([&] { return loading->IsDone; });

    // Written only after the consent scene has loaded. The exit below still follows the
    // isConsentAsked passed in, so the first run plays QUICK_HIDE.
    if (!isConsentAsked) {
        PhPlayerPrefs::SetBool(Core::RuntimeConstants::ConsentAsked, true);
    }
    const char* exit = isConsentAsked ? HIDE : QUICK_HIDE;
    animator->Play(exit);
    // The unload waits for the exit clip's length, or the splash would go before it has faded.
    co_await Seconds(Core::Extensions::AnimatorExtension::GetAnimationClipLength(*animator, exit));
    Scenes::Unload(Scenes::Active().Name);
}

} // namespace PorthavenFramework::VisualIdentity::Splash::Scripts
