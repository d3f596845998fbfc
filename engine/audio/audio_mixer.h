#pragma once
// A mixer is a tree of buses whose levels are named parameters, set by hand or eased from snapshot to snapshot.

#include "engine/scene/component.h"

#include <list>
#include <map>
#include <string>
#include <string_view>

namespace Engine {

class AudioMixer;

/// A bus of a mixer, whose volume and pitch follow the mixer's exposed parameters.
class MixerGroup final : public Tracked {
public:
    struct Setup {
        std::string Name;
        /// The exposed parameter that holds the volume, in decibels; 0 at first.
        std::string VolumeParameter;
        /// The one that holds the pitch that a one-shot takes when it starts, in percent; 100 at first.
        std::string PitchParameter;
        Ref<MixerGroup> Parent;
    };
    MixerGroup(AudioMixer& mixer, Setup setup) : m_Mixer(mixer), m_Setup(std::move(setup)) {}

    AudioMixer& Mixer() const { return m_Mixer; }
    const std::string& Name() const { return m_Setup.Name; }

    /// As factors, with those of the buses above multiplied in.
    float Gain() const;
    float Pitch() const;

private:
    AudioMixer& m_Mixer;
    Setup m_Setup;
};

/// Values for exposed parameters. A parameter that was set by hand no longer follows snapshots.
struct MixerSnapshot {
    std::map<std::string, float> Values;
};

class AudioMixer final : public Component {
public:
    /// At this level and below, a bus is wholly silent.
    static constexpr float SILENT_DECIBELS = -80;
    static constexpr float UNALTERED_PITCH = 100;

    MixerGroup& AddGroup(MixerGroup::Setup setup);
    MixerGroup* FindGroup(std::string_view name);

    /// False when no such parameter is exposed.
    bool SetFloat(std::string_view parameter, float value);
    /// 0 when no such parameter is exposed.
    float GetFloat(std::string_view parameter) const;
    /// Takes real time, and starts from wherever an earlier transition has got to.
    void TransitionTo(const MixerSnapshot& snapshot, float seconds);

private:
    struct Parameter {
        float From = 0;
        float To = 0;
        double Start = 0;
        float Seconds = 0;
        bool SetByHand = false;

        float Value() const;
    };

    void Expose(const std::string& parameter, float value);

    std::list<MixerGroup> m_Groups;
    std::map<std::string, Parameter, std::less<>> m_Parameters;
};

} // namespace Engine
