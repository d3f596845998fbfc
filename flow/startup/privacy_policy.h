#pragma once
// The game's own privacy policy: what it keeps on this machine and what it sends. The consent screen shows it when no
// web address names the publisher's. Each language of the scene texts has one, in
// content/assets/Privacy Policy/<language>.txt: its first line is the title, the rest the body.

#include "engine/engine.h"
#include "framework/popups/system_back.h"

namespace PorthavenFramework::VisualIdentity::Consent::Scripts {

struct PrivacyPolicyText {
    std::string Title;
    std::string Body;
};

/// A page over the consent screen, in the language that its texts show, which closes by its button or the back key.
class PrivacyPolicyPage final : public Component {
public:
    static constexpr std::string_view FOLDER = "Privacy Policy";
    static constexpr std::string_view SHOW = "Show";

    /// The policy in a language, or in English when that language has none; none when neither can be read.
    static std::optional<PrivacyPolicyText> Read(std::string_view language);

    Ref<Text> Title;
    Ref<Text> Body;
    Ref<ScrollView> Scroll;
    Ref<SystemBackHandler> BackHandler;
    Ref<Engine::Animator> Animator;

    /// Shows the policy from its top. Without a policy to show, the page stays closed.
    void Open();
    void Close();
    /// At the end of the closing animation.
    void Hidden();
};

} // namespace PorthavenFramework::VisualIdentity::Consent::Scripts
