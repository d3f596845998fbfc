/*
 * Keeps the toggle on a portrait in step with its speaker's murmur. A press is handed to the
 * ToggleAction, and each enabled switch takes up a StateChanged sent under its own speaker's id.
 */
#include "story/dialogue/murmur_switch.h"

#include "framework/buttons/toggle_button.h"
#include "gameplay/audio/dialogue_sound_controller.h"

namespace Orvane::Story {

void MurmurSwitch::SetSpeaker(std::string speaker) {
    m_Speaker = std::move(speaker);
    const auto& sounds = *DialogueSoundController::CharacterSounds;
    const auto found = sounds.find(m_Speaker);
    // A speaker without an entry counts as sounding.
    Show(found == sounds.end() || found->second);
}

void MurmurSwitch::OnEnable() {
    Listen(Toggle->OnValueChanged, &MurmurSwitch::OnValueChanged);
    Listen(ToggleAction::StateChanged, &MurmurSwitch::OnStateChanged);
}

void MurmurSwitch::OnValueChanged(bool on) {
    Show(on);
    if (!m_Speaker.empty()) {
        Action->OnValueChanged(m_Speaker);
    }
}

void MurmurSwitch::OnStateChanged(const std::string& sender, bool on) {
    if (sender == m_Speaker) {
        Show(on);
    }
}

void MurmurSwitch::Show(bool on) {
    // Set silently, or showing a state would count as a press and go back to the action.
    Toggle->SetOnSilently(on);
    Hushed->SetActive(!on);
}

} // namespace Orvane::Story
