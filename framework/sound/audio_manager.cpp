/*
 * Routes requests to play, stop, pause and resume sounds to one of three players, chosen by
 * SoundType. A name is first looked up in that type's bank, and the overload taking a Sound then
 * fetches the player. The players are made at first need, and the mixer's switch is applied to a
 * player's output before each such request. The music and effects settings act separately, through
 * mixer snapshots.
 */
#include "framework/sound/audio_manager.h"

namespace {

constexpr float SNAPSHOT_TIME = 0.2f;
constexpr float ON = 0;
constexpr float OFF = AudioMixer::SILENT_DECIBELS;

MixerSnapshot Snapshot(float music, float effects) {
    // Dialogue follows the effects setting, and ambience has no entry here, so no snapshot sets
    // its level.
    return {{{SoundMixer::MUSIC, music}, {SoundMixer::SFX, effects}, {SoundMixer::DIALOGUE, effects}}};
}

const MixerSnapshot BothSS = Snapshot(ON, ON);
const MixerSnapshot MusicSS = Snapshot(ON, OFF);
const MixerSnapshot SFXSS = Snapshot(OFF, ON);
const MixerSnapshot NoneSS = Snapshot(OFF, OFF);

template <class T>
T OfChannel(SoundType type, T ambience, T music, T effects) {
    switch (type) {
    case SoundType::Ambience:
        return ambience;
    case SoundType::Music:
        return music;
    case SoundType::SFX:
        return effects;
    }
    // Reached only by a value outside the enum. T must therefore be a pointer type, and callers
    // check for null.
    return nullptr;
}

} // namespace

void AudioManager::Play(std::string_view name, SoundType type, bool easeIn, float easeTime) {
    // Without a bank for the type the sound is null, and the player is still called with it.
    Play(GetSound(name, type), type, easeIn, easeTime);
}

void AudioManager::Play(const Sound* sound, SoundType type, bool easeIn, float easeTime) {
    if (Player* player = GetPlayer(type)) {
        player->Play(sound, easeIn, easeTime);
    }
}

void AudioManager::Stop(std::string_view name, SoundType type, bool easeOut, float easeTime) {
    Stop(GetSound(name, type), type, easeOut, easeTime);
}

void AudioManager::Stop(const Sound* sound, SoundType type, bool easeOut, float easeTime) {
    if (Player* player = GetPlayer(type)) {
        player->Stop(sound, easeOut, easeTime);
    }
}

void AudioManager::Pause(std::string_view name, SoundType type, bool easeOut, float easeTime) {
    Pause(GetSound(name, type), type, easeOut, easeTime);
}

void AudioManager::Pause(const Sound* sound, SoundType type, bool easeOut, float easeTime) {
    if (Player* player = GetPlayer(type)) {
        player->Pause(sound, easeOut, easeTime);
    }
}

void AudioManager::Resume(std::string_view name, SoundType type, bool easeIn, float easeTime) {
    Resume(GetSound(name, type), type, easeIn, easeTime);
}

void AudioManager::Resume(const Sound* sound, SoundType type, bool easeIn, float easeTime) {
    if (Player* player = GetPlayer(type)) {
        player->Resume(sound, easeIn, easeTime);
    }
}

void AudioManager::StopCurrent(SoundType type, bool easeOut, float easeTime) {
    if (Player* player = GetPlayer(type)) {
        player->StopAll(easeOut, easeTime);
    }
}

bool AudioManager::IsPlaying(SoundType type, const Sound* sound) {
    // Uses PoolOf rather than GetPlayer, so that asking does not apply the mixer's switch; it can
    // still create the players.
    Player* player = PoolOf(type);
    return player && player->IsPlaying(sound);
}

void AudioManager::UpdateSnapshot() {
    const MixerSnapshot& withMusic = SFX ? BothSS : MusicSS;
    const MixerSnapshot& withoutMusic = SFX ? SFXSS : NoneSS;
    // With Music off and SFX on this goes to SFXSS, which silences music and leaves effects and
    // dialogue on.
    SoundMixer::Get().TransitionTo(Music ? withMusic : withoutMusic, SNAPSHOT_TIME);
}

Player* AudioManager::GetPlayer(SoundType type) {
    Player* player = PoolOf(type);
    if (player) {
        // Output is dereferenced unchecked, so each player must have one by the time PoolOf
        // returns it.
        SoundMixer::ApplySwitch(*player->Output);
    }
    return player;
}

const Sound* AudioManager::GetSound(std::string_view sound, SoundType type) const {
    const SoundData* bank = OfChannel(type, AmbienceSoundData, MusicSoundData, SFXSoundData);
    return bank ? bank->GetSound(sound) : nullptr;
}

Player* AudioManager::PoolOf(SoundType type) {
    // SFXPlayer is assigned last and stands for all three: while it is unset, each of them is
    // assigned anew.
    if (!SFXPlayer) {
        AmbiencePlayer = AddPlayer(Owner().Child("Ambience Player"), SoundMixer::AMBIENCE);
        MusicPlayer = AddPlayer(Owner().Child("Music Player"), SoundMixer::MUSIC);
        SFXPlayer = AddPlayer(Owner().Child("SFX Player"), SoundMixer::SFX);
    }
    // T is named so that the three members are converted to plain pointers.
    return OfChannel<Player*>(type, AmbiencePlayer, MusicPlayer, SFXPlayer);
}
