#pragma once
// Sounds, and the banks that find them by name. A look-up that finds nothing gives none.

#include "engine/engine.h"

struct Sound {
    struct Dialogue;

    /// Sounds that share a name are variants of each other.
    std::string Name;
    AudioClip Clip;
    float Volume = 1;
    bool Loop = false;

    void Fields(Archive& archive);
};

/// One character's murmurs, in turn order. The pitches are in the mixer's scale, where 100 is unaltered.
struct Sound::Dialogue {
    std::string CharacterName;
    float MinPitch = 1;
    float MaxPitch = 1;
    std::vector<::Sound> Sound;

    RECORD_FIELDS(CharacterName, MinPitch, MaxPitch, Sound)
};

struct SoundData {
    std::vector<Sound> Sounds;

    /// A random one of the sounds with exactly this name.
    const Sound* GetSound(std::string_view name) const;

    RECORD_FIELDS(Sounds)
};

/// The bank of the board's cells.
struct NodeSoundData {
    std::vector<Sound> Sounds;

    /// A random one of the sounds whose names contain this one.
    const Sound* GetSound(std::string_view name) const;

    RECORD_FIELDS(Sounds)
};

struct DialogueSoundData {
    std::string DirectoryPath = "Assets/_Game/Resources/Sounds/Dialogues";
    std::vector<Sound::Dialogue> Dialogues;
    /// Where each name that was asked for has got to in its murmurs.
    std::map<std::string, int> LastSoundIndex;

    /// The first entry whose character's name contains this one.
    const Sound::Dialogue* GetDialogue(std::string_view characterName) const;
    /// The character's next murmur.
    const Sound* GetDialogueForCharacter(const std::string& characterName);

    RECORD_FIELDS(DirectoryPath, Dialogues)
};

/// The resource paths of the built-in banks: `Resources::Load<SoundData>(SoundBanks::LIVE_EVENT)`.
namespace SoundBanks {

inline constexpr std::string_view MUSIC = "Scriptable Objects/Audio/MusicSoundData";
inline constexpr std::string_view SFX = "Scriptable Objects/Audio/SFXSoundData";
inline constexpr std::string_view AMBIENCE = "Scriptable Objects/Audio/AmbienceSoundData";
inline constexpr std::string_view LINE = "Scriptable Objects/Audio/LineSoundData";
inline constexpr std::string_view LIVE_EVENT = "Scriptable Objects/Audio/LiveEventSoundData";
/// A NodeSoundData.
inline constexpr std::string_view NODES = "Scriptable Objects/Audio/NodeSoundData";
/// A DialogueSoundData.
inline constexpr std::string_view DIALOGUE = "Scriptable Objects/Audio/DialogueSoundData";

} // namespace SoundBanks
