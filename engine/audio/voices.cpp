/*
 * Keeps the voices of the run and moves them on by the real clock. Start adds a voice once its
 * source and clip pass the checks. Step removes the ended ones, raises OnStep with the rest, then
 * advances those that are not held, whether or not a device listens.
 */
#include "engine/audio/voices.h"

#include "engine/core/application.h"
#include "engine/core/clock.h"
#include "engine/scene/object.h"

namespace Engine {
namespace {

constexpr float MIN_PITCH = 0.125f;
constexpr float MAX_PITCH = 8;

struct Playback : Tracked {
    Playback() { Application::OnPause.Add(this, &Playback::Suspend); }

    void Suspend(bool suspended) {
        for (Voice& voice : Sounding) {
            // Kept apart from Paused, so returning from the application's pause does not resume a
            // voice that its source had paused.
            voice.Suspended = suspended;
        }
    }

    std::vector<Voice> Sounding;
    std::uint64_t LastId = 0;
};

PerRun<Playback> s_Playback;

bool HasEnded(const Voice& voice) {
    // The source is tested first because Loops reads through it.
    return !voice.Source || (!voice.Loops() && voice.Position >= voice.Sound->Length());
}

void Advance(Voice& voice, double seconds) {
    voice.Position += seconds * voice.Pitch();
    if (voice.Loops()) {
        // The overshoot is kept: in a 2 second loop, 2.5 becomes 0.5.
        voice.Position = std::fmod(voice.Position, voice.Sound->Length());
    }
}

} // namespace

float Voice::Gain() const {
    // Only the voice's and source's volumes are clamped: 0.8 * 2 counts as 1, and the bus gain is
    // applied after that.
    return Clamp01(OwnGain * Source->Volume) * (Source->Output ? Source->Output->Gain() : 1.0f);
}

float Voice::Pitch() const {
    return std::clamp(OwnPitch * Source->Pitch, MIN_PITCH, MAX_PITCH);
}

std::vector<Voice>& Voices::All() {
    return s_Playback->Sounding;
}

void Voices::Start(const AudioClip& clip, Voice voice) {
    if (!voice.Source->Enabled() || !voice.Source->Owner().ActiveInHierarchy()) {
        return;
    }
    voice.Sound = Recording::Load(clip);
    if (voice.Sound) {
        // Ids are not reused within a run, which lets a device tell a new voice from an old one.
        voice.Id = ++s_Playback->LastId;
        All().push_back(std::move(voice));
    }
}

// The device comes before the clock, so that even a voice shorter than a slow frame reaches it.
void Voices::Step() {
    // Comes before OnStep, as listeners call Gain and Pitch, which need a live source.
    std::erase_if(All(), HasEnded);
    OnStep.Raise(All());
    for (Voice& voice : All()) {
        if (!voice.IsHeld()) {
            Advance(voice, std::min(Clock::RealDelta(), Clock::MAX_DELTA));
        }
    }
}

} // namespace Engine
