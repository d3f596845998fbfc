#pragma once

#include "flow/startup/privacy_policy.h"
#include "framework/buttons/toggle_button.h"

namespace PorthavenFramework::VisualIdentity::Consent::Scripts {

/// The first-run screen: stores what the player agrees to, and then starts the game.
class ConsentController : public Component {
public:
    static constexpr const char* HIDE = "ConsentContentHide";
    static constexpr std::string_view FIRST_BOOT = "first_boot";
    static constexpr std::string_view PRIVACY_ACCEPTED = "PrivacyPolicyAccepted";
    /// The setting that holds the address of the publisher's site.
    static constexpr std::string_view WEBSITE_SETTING = "website";

    Ref<Text> gameNameText;
    Ref<Core::Utils::ToggleButton> toggleButtonAds;
    Ref<Core::Utils::ToggleButton> toggleButtonPrivacyPolicy;
    Ref<Button> playButton;
    Ref<Animator> animator;
    /// The policy that is shown when no web address is set, or no browser shows it.
    Ref<PrivacyPolicyPage> privacyPolicyPage;
    std::string mainSceneName = "MainScene";

    void PrivacyPolicyClick() const;

private:
    void Start() override;
    void OnAdsToggled(bool isOn);
    void OnPrivacyToggled(bool isOn);
    void PlayButtonClicked();
    Routine Leave();

    bool isPlayClicked = false;
};

} // namespace PorthavenFramework::VisualIdentity::Consent::Scripts
