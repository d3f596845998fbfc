#pragma once
// The run's one mixer. It survives scene loads, so every pool, in whichever scene, obeys the same channel volumes.

#include "engine/engine.h"
#include "framework/core/hooks.h"

namespace SoundMixer {

// Each of these names a bus, and the parameter that holds its volume.
inline constexpr const char* AMBIENCE = "Ambience";
inline constexpr const char* MUSIC = "Music";
inline constexpr const char* SFX = "SFX";
inline constexpr const char* DIALOGUE = "Dialogue";
/// The parameter that one-shots take their pitch from.
inline constexpr const char* PITCH = "Pitch";

/// Made on first use.
AudioMixer& Get();

/// `value` runs from 0 to 1. The effects channel includes the dialogue bus.
void SetVolume(SoundType type, float value);
/// Sets the volume of the channel that a bus belongs to from the player's saved switch.
void ApplySwitch(const MixerGroup& bus);

} // namespace SoundMixer
