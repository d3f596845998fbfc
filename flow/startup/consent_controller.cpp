/*
 * Runs the consent screen: it stores the advertising choice as it is toggled, and lets the player
 * go on only while the privacy toggle is on. Play records the acceptance, locks the controls,
 * plays the hide animation and then loads the main scene.
 */
#include "flow/startup/consent_controller.h"

#include "framework/prefs/ph_player_prefs.h"
#include "framework/utils/extensions.h"
#include "platform/network/http.h"
#include "platform/platform.h"
#include "services/analytics/analytics_controller.h"

namespace PorthavenFramework::VisualIdentity::Consent::Scripts {

void ConsentController::Start() {
    // Without a scene to go to, nothing is wired up and Play has no effect.
    if (mainSceneName.empty()) {
        Log::Error("[VisualIdentity] : Scene name missing on the ConsentController component");
        return;
    }
    gameNameText->Content = Application::ProductName();
    Log::Info(Application::ProductName());
    toggleButtonAds->Init(true);
    // Called by hand because the listeners are added further down; the default is thus stored even
    // if the player never touches the toggle.
    OnAdsToggled(true);
    toggleButtonPrivacyPolicy->Init(true);
    toggleButtonAds->ToggleButtonStateChangeEvent.Add(this, &ConsentController::OnAdsToggled);
    toggleButtonPrivacyPolicy->ToggleButtonStateChangeEvent.Add(this, &ConsentController::OnPrivacyToggled);
    playButton->OnClick.Add(this, &ConsentController::PlayButtonClicked);
}

void ConsentController::OnAdsToggled(bool isOn) {
    PhPlayerPrefs::SetBool(Core::RuntimeConstants::AdvertisingConsent, isOn);
}

void ConsentController::OnPrivacyToggled(bool isOn) {
    // Nothing is stored here; acceptance is written when Play is clicked.
    playButton->Interactable = isOn;
}

void ConsentController::PrivacyPolicyClick() const {
    if (isPlayClicked) {
        return;
    }
    const std::string website = Platform::Settings::Current().Get(WEBSITE_SETTING);
    // The path is appended as it stands, so a trailing slash in the setting would be doubled. If
    // the address is not valid or the browser does not open it, the built-in page is used.
    if (Platform::IsWebAddress(website) && Platform::Browser::Current().Open(website + "/privacy-policy/")) {
        return;
    }
    if (privacyPolicyPage) {
        privacyPolicyPage->Open();
    }
}

void ConsentController::PlayButtonClicked() {
    // exchange sets the flag and returns its old value, so a second click stops here and neither
    // logs nor loads twice.
    if (std::exchange(isPlayClicked, true)) {
        return;
    }
    toggleButtonAds->SetInteractable(false);
    toggleButtonPrivacyPolicy->SetInteractable(false);
    playButton->Interactable = false;
    PhPlayerPrefs::SetInt(FIRST_BOOT, 1);
    // Preloader reads this key to skip the consent scene on later starts.
    PhPlayerPrefs::SetBool(PRIVACY_ACCEPTED, true);
    AnalyticsController::Instance->LogPrivacyPolicyAccept(true);
    StartRoutine(Leave());
}

Routine ConsentController::Leave() {
    animator->Play(HIDE);
    // Waits for the length of the clip, since loading at once would cut the animation off.
    co_await Seconds(Core::Extensions::AnimatorExtension::GetAnimationClipLength(*animator, HIDE));
    Scenes::Load(mainSceneName);
}

} // namespace PorthavenFramework::VisualIdentity::Consent::Scripts
