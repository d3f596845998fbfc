#pragma once
// The switch on a speaker's portrait that hushes or wakes their murmur for the rest of the run. It speaks through
// ToggleAction under the speaker's id, so every bubble of that speaker, and their murmur, hear it at once.

#include "engine/engine.h"

class ToggleAction;

namespace Orvane::Story {

class MurmurSwitch final : public Component {
public:
    Ref<Engine::Toggle> Toggle;
    Ref<ToggleAction> Action;
    /// Shown while the murmur is hushed; the toggle's mark shows while it sounds.
    Ref<Object> Hushed;

    /// Whose murmur it switches: the line's speaker, as the murmur knows them.
    void SetSpeaker(std::string speaker);

private:
    void OnEnable() override;
    void OnValueChanged(bool on);
    void OnStateChanged(const std::string& sender, bool on);
    void Show(bool on);

    std::string m_Speaker;
};

} // namespace Orvane::Story
