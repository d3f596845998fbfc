/*
 * Controls sound by editing the run's shared voice list; a source keeps no playback state of its
 * own and finds its voices by comparing Voice::Source with itself.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/voices.h"

#include <algorithm>

namespace Engine {

void AudioSource::OnEnable() {
    if (PlayOnAwake) {
        Play();
    }
}

void AudioSource::Play() {
    // One-shots play on; only the previous playing of Clip goes, so the source has at most one
    // such voice.
    std::erase_if(Voices::All(), [this](const Voice& voice) { return voice.Source == this && !voice.OneShot; });
    Voices::Start(Clip, {.Source = this});
}

void AudioSource::PlayOneShot(const AudioClip& clip, float volume) {
    // The bus pitch is copied here, so later mixer changes do not bend a one-shot already
    // sounding.
    Voices::Start(clip, {.Source = this, .OneShot = true, .OwnGain = volume, .OwnPitch = Output ? Output->Pitch() : 1});
}

void AudioSource::Stop() {
    std::erase_if(Voices::All(), [this](const Voice& voice) { return voice.Source == this; });
}

void AudioSource::Pause() {
    SetPaused(true);
}

void AudioSource::Resume() {
    SetPaused(false);
}

void AudioSource::SetPaused(bool paused) {
    for (Voice& voice : Voices::All()) {
        if (voice.Source == this) {
            voice.Paused = paused;
        }
    }
}

bool AudioSource::IsPlaying() const {
    // Voices suspended by the application's pause still count as playing.
    return std::ranges::any_of(Voices::All(),
                               [this](const Voice& voice) { return voice.Source == this && !voice.Paused; });
}

} // namespace Engine
