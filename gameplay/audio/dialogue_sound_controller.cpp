/*
 * Plays a speaker's murmur at intervals while the dialogue view above reports written characters,
 * unless that speaker is switched off.
 */
#include "gameplay/audio/dialogue_sound_controller.h"

#include "flow/data/persistent_data.h"
#include "framework/buttons/toggle_button.h"
#include "framework/sound/player.h"
#include "story/dialogue/dialogue_view.h"

void DialogueSoundController::OnEnable() {
    auto* ParentDialogueView = Owner().GetInParents<Orvane::Story::DialogueView>();
    Listen(ParentDialogueView->OnCharactersWritten, &DialogueSoundController::OnCharactersWritten);
    Listen(ToggleAction::StateChanged, &DialogueSoundController::UpdateCharacterSound);
}

void DialogueSoundController::OnCharactersWritten(const std::string& characterName, int characters) {
    // A speaker met for the first time is entered as switched on; a choice already stored is kept.
    const bool isOn = CharacterSounds->try_emplace(characterName, true).first->second;
    // At 4 strokes the counts 4, 8 and 12 murmur. MurmuringStrokes must not be 0, as it divides.
    if (isOn && characters % MurmuringStrokes == 0) {
        const Sound::Dialogue* voice = PersistentData::DialogueSoundData()->GetDialogue(characterName);
        // A speaker without voice data plays at pitch 1.
        Play(characterName, voice ? Random::Range(voice->MinPitch, voice->MaxPitch) : 1);
    }
}

void DialogueSoundController::Play(const std::string& characterName, float pitch) {
    DialoguePlayer->Play(PersistentData::DialogueSoundData()->GetDialogueForCharacter(characterName), false, 1, pitch);
}
