/*
 * Builds the shared mixer on first use and turns channel volumes into decibels on its buses. BUSES
 * drives both: a row there creates a group, names its volume parameter and ties it to a channel.
 */
#include "framework/sound/sound_mixer.h"

namespace SoundMixer {
namespace {

/// The mixer's level of silence, as a factor.
constexpr float MIN_VOLUME = 0.0001f;

struct Bus {
    const char* Name;
    SoundType Channel;
};
constexpr Bus BUSES[] = {
    {AMBIENCE, SoundType::Ambience},
    {MUSIC, SoundType::Music},
    {SFX, SoundType::SFX},
    {DIALOGUE, SoundType::SFX},
};

PerRun<Ref<AudioMixer>> s_Mixer;

} // namespace

AudioMixer& Get() {
    Ref<AudioMixer>& mixer = *s_Mixer;
    if (!mixer) {
        mixer = Scenes::Persistent().Child("Sound Mixer").Add<AudioMixer>();
        MixerGroup& master = mixer->AddGroup({.Name = "Master", .PitchParameter = PITCH});
        for (const Bus& bus : BUSES) {
            mixer->AddGroup({.Name = bus.Name, .VolumeParameter = bus.Name, .Parent = master});
        }
    }
    return *mixer;
}

void SetVolume(SoundType type, float value) {
    // 0 is raised to 0.0001, which gives -80 dB, since the logarithm of 0 is minus infinity; 0.5
    // gives about -6 dB and 1 gives 0 dB.
    const float decibels = 20 * std::log10(std::clamp(value, MIN_VOLUME, 1.0f));
    for (const Bus& bus : BUSES) {
        if (bus.Channel == type) {
            Get().SetFloat(bus.Name, decibels);
        }
    }
}

void ApplySwitch(const MixerGroup& bus) {
    const Bus* known = std::ranges::find(BUSES, bus.Name(), &Bus::Name);
    if (known != std::end(BUSES)) {
        // Sets the whole channel to full or silent, replacing any level in between that SetVolume
        // had set.
        SetVolume(known->Channel, Hooks->IsChannelEnabled(known->Channel) ? 1 : 0);
    }
}

} // namespace SoundMixer
