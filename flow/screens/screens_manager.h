#pragma once
// The main scene has two screens, the board and the menu. One is shown at a time, and they swap behind a fade.

#include "flow/screens/screen_types.h"
#include "framework/core/scene_singleton.h"

#include <map>

class ScreenView : public Component {
public:
    ::ScreenType ScreenType = ::ScreenType::Gameplay;
    Ref<Engine::Camera> Camera;
    bool Active = false;

    virtual void Activate();
    virtual void Deactivate();
};

namespace Orvane::Tab {

class GameplayScreen : public ScreenView {
public:
    void Activate() override;
    void Deactivate() override;
};

} // namespace Orvane::Tab

/// A full-screen image that dips to opaque and back. It takes the pointer on the way up.
class ScreensFader : public Component {
public:
    /// Raised at full opacity.
    static inline Event<> OnFadeIn;

    /// For the whole dip.
    float FadeTime = 3;

    void FadeIn();
    void FadeOut();

private:
    void Awake() override { Image = Owner().Get<Engine::Image>(); }
    void Start() override;

    Ref<Engine::Image> Image;
};

class ScreensManager : public SceneSingleton<ScreensManager> {
public:
    /// Asking for the menu always restarts its music.
    void ShowScreen(ScreenType screenType, bool instant);

    Camera* ScreenCamera(ScreenType type) const;
    Camera* CurrentCamera() const;
    /// The screen that is shown, or is about to be.
    bool IsCurrent(ScreenType type) const { return CurrentScreen && CurrentScreen->ScreenType == type; }

private:
    void Awake() override;
    void OnEnable() override;
    void OnFadeComplete();

    Ref<::ScreensFader> ScreensFader;
    std::map<ScreenType, Ref<ScreenView>> Screens;
    Ref<ScreenView> CurrentScreen;
    Ref<ScreenView> PreviousScreen;
};
