#pragma once
// The settings screen. Switching its object on opens it; it switches the object off once it has closed.

#include "engine/engine.h"

namespace Orvane::Save {
class PlayerSave;
}
using Orvane::Save::PlayerSave;

class SystemBackHandler;

class SettingsToggleButton final : public Component {
public:
    static constexpr const char* TOGGLE_ON = "Base Layer.Toggle_On";
    static constexpr const char* TOGGLE_OFF = "Base Layer.Toggle_Off";

    Event<> OnPressed;
    Ref<Animator> m_Animator;

    void SetState(bool state, bool instant);

private:
    void Awake() override;
    void OnTogglePressed() { OnPressed.Raise(); }

    Ref<Button> m_Button;
};

class SettingsViewController final : public Component {
public:
    /// True as it opens, false once it has gone.
    static inline Event<bool> OnScreenOpened;
    static inline PerRun<bool> Open;

    Ref<SettingsToggleButton> ToggleAmbiance;
    Ref<SettingsToggleButton> ToggleMusic;
    Ref<SettingsToggleButton> ToggleSound;
    Ref<SettingsToggleButton> ToggleVibration;
    Ref<Button> BtnClose;
    Ref<::SystemBackHandler> SystemBackHandler;
    /// Stops the controls while the screen comes and goes.
    Ref<CanvasGroup> GraphicRaycaster;
    Ref<Engine::Animator> Animator;

    void OnClosePressed();
    void DeleteProgressAndReload();

    // The ends of the two animations.
    void Shown() { GraphicRaycaster->Interactable = true; }
    void Hidden();

private:
    using Getter = bool (PlayerSave::*)() const;
    using Setter = void (PlayerSave::*)(bool);

    void OnEnable() override;
    void Update() override;
    /// `apply` gets the new value once it is stored.
    void Connect(SettingsToggleButton& toggle, Getter get, Setter set, std::function<void(bool)> apply);
};
