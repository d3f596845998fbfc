#pragma once

#include "engine/engine.h"

#include <map>

class Player;

/// Murmurs in the speaker's voice while the bubble above it is typed.
class DialogueSoundController : public Component {
public:
    /// Whose murmur is switched on, for all bubbles and the whole run.
    static inline PerRun<std::map<std::string, bool>> CharacterSounds;

    Ref<Player> DialoguePlayer;
    /// One murmur for this many letters.
    int MurmuringStrokes = 4;

    void OnCharactersWritten(const std::string& characterName, int characters);
    void UpdateCharacterSound(const std::string& sender, bool state) { (*CharacterSounds)[sender] = state; }
    void Play(const std::string& characterName, float pitch);

private:
    void OnEnable() override;
};
