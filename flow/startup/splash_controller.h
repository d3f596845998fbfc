#pragma once

#include "engine/engine.h"

namespace PorthavenFramework::VisualIdentity {

/// Marks the scenes of the splash and consent pair.
class VisualIdentity : public Component {
public:
    static constexpr std::string_view ModuleName = "VisualIdentity";
    static constexpr std::string_view Version = "1.2.0";
};

namespace Splash::Scripts {

/// Loads the consent screen (on the first run) or the game behind the splash, then takes the splash away.
class SplashController : public Component {
public:
    static constexpr const char* HIDE = "SplashHide";
    static constexpr const char* QUICK_HIDE = "SplashQuickHide";

    std::string consentSceneName = "Consent";
    std::string mainSceneName = "MainScene";
    Ref<Animator> animator;

protected:
    virtual void CheckForNextScene();

private:
    void Start() override;
    Routine LoadNextScene(bool isConsentAsked);

    bool isLoadingNextScene = false;
};

} // namespace Splash::Scripts
} // namespace PorthavenFramework::VisualIdentity
