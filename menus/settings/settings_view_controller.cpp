/*
 * Runs the settings screen between the saved settings and the switches. Enabling it shows the
 * stored values and connects the buttons; a press stores the opposite value, applies it and moves
 * the switch. Closing takes two steps: OnClosePressed starts the animation, and Hidden, at its
 * end, tells the listeners, gives the input back and switches the object off.
 */
#include "menus/settings/settings_view_controller.h"

#include "flow/save/player_save.h"
#include "framework/popups/system_back.h"
#include "framework/sound/audio_manager.h"
#include "gameplay/haptics/haptics_controller.h"
#include "gameplay/input/input_manager.h"
#include "platform/storage/preferences.h"
#include "services/analytics/analytics_controller.h"

namespace {

void SetAudible(SoundType channel, bool on) {
    AudioManager::Instance()->SetVolume(channel, on ? 1 : 0);
}

} // namespace

void SettingsToggleButton::Awake() {
    m_Button = Owner().Get<Button>();
    m_Button->OnClick.Add(this, &SettingsToggleButton::OnTogglePressed);
}

void SettingsToggleButton::SetState(bool state, bool instant) {
    Log::Info("set state {0}", state ? "True" : "False");
    // Starting at 1 lands on the end of the clip, so the switch jumps; 0 plays the movement.
    m_Animator->Play(state ? TOGGLE_ON : TOGGLE_OFF, 0, instant ? 1 : 0);
}

void SettingsViewController::OnEnable() {
    Connect(*ToggleAmbiance, &PlayerSave::AmbienceEnabled, &PlayerSave::SetAmbienceEnabled, [](bool on) {
        SetAudible(SoundType::Ambience, on);
        AnalyticsController::Instance->LogToggleSound("ambiance", on);
    });
    Connect(*ToggleMusic, &PlayerSave::MusicEnabled, &PlayerSave::SetMusicEnabled, [](bool on) {
        SetAudible(SoundType::Music, on);
        AnalyticsController::Instance->LogToggleSound("music", on);
    });
    Connect(*ToggleSound, &PlayerSave::SoundsEnabled, &PlayerSave::SetSoundsEnabled, [](bool on) {
        SetAudible(SoundType::SFX, on);
        AnalyticsController::Instance->LogToggleEffects(on);
    });
    Connect(*ToggleVibration, &PlayerSave::HapticsEnabled, &PlayerSave::SetHapticsEnabled,
            [](bool on) { AnalyticsController::Instance->LogToggleHaptics(on); });
    Listen(BtnClose->OnClick, &SettingsViewController::OnClosePressed);
    Listen(SystemBackHandler->OnSystemBack, &SettingsViewController::OnClosePressed);

    Animator->SetBool("Show", true);
    AnalyticsController::Instance->LogOpenedSettings();
    OnScreenOpened.Raise(true);
    InputManager::InputEnabled(false);
    *Open = true;
}

/// A popup or a page that closes over this screen hands the pointer back to the board, which is still covered.
void SettingsViewController::Update() {
    InputManager::InputEnabled(false);
}

void SettingsViewController::Connect(SettingsToggleButton& toggle, Getter get, Setter set,
                                     std::function<void(bool)> apply) {
    // Instant, so that the switches do not slide as the screen opens.
    toggle.SetState((PlayerSave::Instance()->*get)(), true);
    Listen(toggle.OnPressed, [toggle = Ref(toggle), get, set, apply = std::move(apply)] {
        PlayerSave& save = *PlayerSave::Instance();
        // A press flips what the save holds, not what the switch shows, so quick presses during
        // the animation still alternate.
        const bool on = !(save.*get)();
        (save.*set)(on);
        AudioManager::Instance()->Play(AudioConsts::TOGGLE_SETTINGS, SoundType::SFX);
        apply(on);
        HapticsController::Instance()->PlayVibration(HapticType::LightImpact);
        toggle->SetState(on, false);
    });
}

void SettingsViewController::OnClosePressed() {
    HapticsController::Instance()->PlayVibration(HapticType::LightImpact);
    AudioManager::Instance()->Play(AudioConsts::BASIC_BUTTON, SoundType::SFX);
    Animator->SetBool("Show", false);
    // Blocks further presses on the controls during the closing animation; Shown lifts this at the
    // next opening.
    GraphicRaycaster->Interactable = false;
}

void SettingsViewController::Hidden() {
    OnScreenOpened.Raise(false);
    InputManager::InputEnabled(true);
    *Open = false;
    // This also ends Update, which would otherwise take the input away again in the next frame.
    Owner().SetActive(false);
}

// Open is static and outlives the scene. Hidden is not called on this path, so the flag is cleared
// here before the first scene loads.
void SettingsViewController::DeleteProgressAndReload() {
    Platform::Preferences::Current().DeleteAll();
    *Open = false;
    Scenes::Load(Scenes::Names().front());
}
