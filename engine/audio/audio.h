#pragma once
// Sound. What is playing, and for how long, is kept on the real clock by the engine itself, so a game behaves the same
// with no audio device; a device only makes it heard.

#include "engine/core/ref.h"
#include "engine/scene/component.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {

/// Names "<content>/sounds/<path>.ogg". A cheap value; a missing file is logged once and is silent.
class AudioClip {
public:
    AudioClip() = default;
    explicit AudioClip(std::string_view path);

    explicit operator bool() const;
    bool operator==(const AudioClip&) const = default;

    const std::string& Path() const;
    float Length() const;
};

class AudioMixer;

/// A bus of a mixer, whose volume and pitch follow the mixer's exposed parameters.
class MixerGroup final : public Tracked {
public:
    AudioMixer& Mixer() const;
};

/// Values for exposed parameters. A parameter that was set by hand no longer follows snapshots.
struct MixerSnapshot {
    std::map<std::string, float> Values;
};

class AudioMixer final : public Component {
public:
    struct GroupSetup {
        std::string Name;
        /// The exposed parameter that holds the volume, in decibels.
        std::string VolumeParameter;
        /// The one that holds the pitch, in percent, which a sound takes when it starts.
        std::string PitchParameter;
        Ref<MixerGroup> Parent;
    };
    MixerGroup& AddGroup(GroupSetup setup);
    MixerGroup* FindGroup(std::string_view name) const;

    /// False when no such parameter is exposed.
    bool SetFloat(std::string_view parameter, float value);
    float GetFloat(std::string_view parameter) const;
    void TransitionTo(const MixerSnapshot& snapshot, float seconds);
};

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
    bool IsPlaying() const;
};

} // namespace Engine
