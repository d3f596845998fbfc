#pragma once
// A pool of audio sources on one bus. Each loop gets a source of its own, one-shots overlap on a shared one, and the
// pool grows when it has none to offer. A missing sound is logged and otherwise ignored.
//
//     view.SoundPlayer = AddPlayer(object);
//     SoundPlayer->Play(LiveEventSoundData->GetSound(AudioConsts::EXCERPTS_REVEAL));

#include "engine/engine.h"
#include "framework/sound/sound_data.h"
#include "framework/sound/sound_mixer.h"

class Player : public Component {
public:
    /// Given to every source that the pool adds.
    Ref<MixerGroup> Output;

    /// A loop that is already playing is not restarted, only brought back to its volume. `pitch` is for one-shots.
    void Play(const Sound* sound, bool easeIn = false, float easeTime = 1, float pitch = AudioMixer::UNALTERED_PITCH);
    void Stop(const Sound* sound, bool easeOut = false, float easeTime = 1);
    void Pause(const Sound* sound, bool easeOut = false, float easeTime = 1);
    void Resume(const Sound* sound, bool easeIn = false, float easeTime = 1);
    void Restart(const Sound* sound);
    void StopAll(bool easeOut, float easeTime = 1);
    /// A sound that is fading in or out does not count.
    bool IsPlaying(const Sound* sound);

private:
    std::vector<Ref<AudioSource>>& Pool();
    AudioSource* Holding(const Sound& sound);
    /// These two log why there is none.
    AudioSource* RequireHolding(const Sound* sound, LogLevel level);
    AudioSource* RequirePlaying(const Sound* sound);
    AudioSource& SourceFor(const Sound& sound);

    std::vector<Ref<AudioSource>> AudioSources;
};

/// Gives the object a pool, with its first source, on one of SoundMixer's buses.
Player& AddPlayer(Object& object, std::string_view bus = SoundMixer::SFX);
