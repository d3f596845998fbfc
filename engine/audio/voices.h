#pragma once
// Everything that is sounding in the run. Sources start and stop voices, the host moves them on, and a device follows.

#include "engine/audio/audio_source.h"
#include "engine/audio/recording.h"
#include "engine/core/event.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

/// One playing of one clip.
struct Voice {
    Ref<AudioSource> Source;
    bool OneShot = false;
    float OwnGain = 1;
    float OwnPitch = 1;

    std::uint64_t Id = 0;
    std::shared_ptr<const Recording> Sound;
    /// Seconds into the recording.
    double Position = 0;
    bool Paused = false;
    /// Waits for the application to come back from its pause.
    bool Suspended = false;

    bool IsHeld() const { return Paused || Suspended; }
    bool Loops() const { return !OneShot && Source->Loop; }
    float Gain() const;
    float Pitch() const;
};

namespace Voices {

std::vector<Voice>& All();
/// Does nothing when the clip has nothing to play or the voice's source is switched off.
void Start(const AudioClip& clip, Voice voice);

/// Once a frame, with the voices as they should now be heard.
inline Event<const std::vector<Voice>&> OnStep;

/// For the host.
void Step();

} // namespace Voices
} // namespace Engine
