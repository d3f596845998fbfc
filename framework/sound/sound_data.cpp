/*
 * Finds sounds by name in their banks and reads or writes a sound's record. Both GetSound look-ups
 * share PickVariant and differ only in the test they pass, while dialogue takes the first matching
 * character and steps through its murmurs. The results point into the bank's own vectors, so they
 * hold only while those stay unchanged.
 */
#include "framework/sound/sound_data.h"

namespace {

bool Contains(std::string_view text, std::string_view piece) {
    return text.find(piece) != std::string_view::npos;
}

template <class Matches>
const Sound* PickVariant(const std::vector<Sound>& sounds, std::string_view name, Matches matches) {
    std::vector<const Sound*> variants;
    for (const Sound& sound : sounds) {
        if (matches(sound.Name, name)) {
            variants.push_back(&sound);
        }
    }
    if (variants.empty()) {
        Log::Warning("No Sound with name containing: {0}", name);
        return nullptr;
    }
    // Relies on Range leaving out its upper bound: three variants must give 0, 1 or 2.
    return variants[Random::Range(0, static_cast<int>(variants.size()))];
}

} // namespace

void Sound::Fields(Archive& archive) {
    std::string path = Clip.Path();
    archive("Name", Name);
    archive("Clip", path);
    archive("Volume", Volume);
    archive("Loop", Loop);
    if (archive.IsReading()) {
        Clip = AudioClip(path);
    }
}

const Sound* SoundData::GetSound(std::string_view name) const {
    return PickVariant(Sounds, name, std::equal_to());
}

const Sound* NodeSoundData::GetSound(std::string_view name) const {
    return PickVariant(Sounds, name, Contains);
}

const Sound::Dialogue* DialogueSoundData::GetDialogue(std::string_view characterName) const {
    const auto found = std::ranges::find_if(
        Dialogues, [&](const Sound::Dialogue& entry) { return Contains(entry.CharacterName, characterName); });
    return found == Dialogues.end() ? nullptr : &*found;
}

const Sound* DialogueSoundData::GetDialogueForCharacter(const std::string& characterName) {
    const Sound::Dialogue* dialogue = GetDialogue(characterName);
    if (!dialogue) {
        Log::Warning("No dialogue with character name containing: {0}", characterName);
        return nullptr;
    }
    if (dialogue->Sound.empty()) {
        return nullptr;
    }
    // Counted per name asked for, not per entry. Starting from -1, three murmurs come out as 0, 1,
    // 2, 0. An empty list has to be turned away before the remainder is taken, as its size would
    // be the divisor.
    int& index = LastSoundIndex.try_emplace(characterName, -1).first->second;
    index = (index + 1) % static_cast<int>(dialogue->Sound.size());
    return &dialogue->Sound[index];
}
