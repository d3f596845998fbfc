/*
 * Drives a button's show, hide, press and dimming through the components beside it. The animator's
 * SHOW bool is the one record of whether it should be shown: Show and Hide set it, and Shown and
 * Hidden check it before they raise their events.
 */
#include "framework/buttons/porthaven_button.h"

#include "framework/core/hooks.h"
#include "framework/sound/audio_manager.h"

namespace PorthavenGames::UI {
namespace {

constexpr float DIMMED_ALPHA = 0.2f;

} // namespace

void PorthavenButton::OnButtonClick() {
    OnClicked.Raise();
    Log::Info("Button Pressed");
    AudioManager::Instance()->Play(AudioConsts::BASIC_BUTTON, SoundType::SFX);
    Hooks->PlayButtonHaptic();
}

void PorthavenButton::OnEnableButton(bool enabled) {
    Button().Interactable = enabled;
    CanvasGroup().Alpha = enabled ? 1 : DIMMED_ALPHA;
}

void PorthavenButton::Show(bool instant) {
    Owner().SetActive(true);
    Animator()->SetBool(INSTANT, instant);
    Animator()->SetBool(SHOW, true);
}

void PorthavenButton::Hide(bool instant) {
    // INSTANT is set before SHOW, so that it already holds when SHOW starts the transition.
    Animator()->SetBool(INSTANT, instant);
    Animator()->SetBool(SHOW, false);
}

void PorthavenButton::Shown() {
    if (IsShown()) {
        OnShown.Raise();
    }
}

void PorthavenButton::Hidden() {
    // If Show was called during the hide animation, SHOW is true again by now and the object stays
    // active.
    if (!IsShown()) {
        OnHidden.Raise();
        Owner().SetActive(false);
    }
}

void PorthavenButton::OnEnable() {
    // Kept so that OnDisable can cancel it; otherwise each enabling would add a listener and one
    // press would count twice.
    m_Click = Button().OnClick.Add(this, &PorthavenButton::OnButtonClick);
}

void PorthavenButton::OnDisable() {
    m_Click.Cancel();
}

Ref<Animator> PorthavenButton::Animator() {
    if (!m_Animator) {
        m_Animator = Owner().Get<Engine::Animator>();
    }
    return m_Animator;
}

CanvasGroup& PorthavenButton::CanvasGroup() {
    return Owner().Ensure<Engine::CanvasGroup>();
}

Button& PorthavenButton::Button() {
    if (!m_Button) {
        m_Button = Owner().Get<Engine::Button>();
    }
    return *m_Button;
}

bool PorthavenButton::IsShown() {
    return Animator() && Animator()->GetBool(SHOW);
}

} // namespace PorthavenGames::UI
