#pragma once
// The three sound channels, each with its pool and its bank. Every use of a channel first sets its volume from the
// player's saved switch. The manager wires itself, so one that is made on demand works like one placed in a scene.
//
//     AudioManager::Instance()->Play(AudioConsts::BASIC_BUTTON, SoundType::SFX);

#include "engine/engine.h"
#include "framework/core/hooks.h"
#include "framework/core/scene_singleton.h"
#include "framework/sound/audio_consts.h"
#include "framework/sound/player.h"

class AudioManager : public SceneSingleton<AudioManager> {
public:
    /// The flags that choose the snapshot.
    bool Music = true;
    bool SFX = true;

    void Play(std::string_view name, SoundType type, bool easeIn = false, float easeTime = 1);
    void Play(const Sound* sound, SoundType type, bool easeIn = false, float easeTime = 1);
    void Stop(std::string_view name, SoundType type, bool easeOut = false, float easeTime = 1);
    void Stop(const Sound* sound, SoundType type, bool easeOut = false, float easeTime = 1);
    void Pause(std::string_view name, SoundType type, bool easeOut = false, float easeTime = 1);
    void Pause(const Sound* sound, SoundType type, bool easeOut = false, float easeTime = 1);
    void Resume(std::string_view name, SoundType type, bool easeIn = false, float easeTime = 1);
    void Resume(const Sound* sound, SoundType type, bool easeIn = false, float easeTime = 1);
    /// Stops everything on the channel.
    void StopCurrent(SoundType type, bool easeOut = false, float easeTime = 1);
    /// A sound that is fading in or out does not count.
    bool IsPlaying(SoundType type, const Sound* sound);

    /// `value` runs from 0 to 1.
    void SetVolume(SoundType type, float value) { SoundMixer::SetVolume(type, value); }
    void UpdateSnapshot();

    /// Both give none for a type that names no channel.
    Player* GetPlayer(SoundType type);
    const Sound* GetSound(std::string_view sound, SoundType type) const;

private:
    Player* PoolOf(SoundType type);

    Ref<Player> MusicPlayer;
    Ref<Player> SFXPlayer;
    Ref<Player> AmbiencePlayer;
    const SoundData* MusicSoundData = Resources::Load<SoundData>(SoundBanks::MUSIC);
    const SoundData* SFXSoundData = Resources::Load<SoundData>(SoundBanks::SFX);
    const SoundData* AmbienceSoundData = Resources::Load<SoundData>(SoundBanks::AMBIENCE);
};
