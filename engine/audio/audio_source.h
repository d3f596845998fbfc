#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/scene/component.h"

namespace Engine {

/// Plays one clip that can be looped, and any number of one-shots over it. Volume, Pitch and Loop also reach what is
/// already sounding. Disabling the source stops it, and a disabled one starts nothing.
class AudioSource final : public Component {
public:
    AudioClip Clip;
    Ref<MixerGroup> Output;
    float Volume = 1;
    float Pitch = 1;
    bool Loop = false;
    bool PlayOnAwake = false;

    /// Plays Clip from its start.
    void Play();
    /// Plays a clip over whatever is already sounding.
    void PlayOneShot(const AudioClip& clip, float volume = 1);
    /// Ends the one-shots too.
    void Stop();
    void Pause();
    void Resume();
    /// False while paused.
    bool IsPlaying() const;

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }

    void SetPaused(bool paused);
};

} // namespace Engine
