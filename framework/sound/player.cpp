/*
 * Plays, stops and fades sounds on a pool of audio sources held by one object. Play picks a source
 * through SourceFor, applies the saved switch and starts either a loop, which becomes the source's
 * clip, or a one-shot, which does not. The other calls that take a sound find its source again by
 * comparing clips, so a one-shot gives them nothing to find. Fades are tweens on the source, and
 * starting, stopping or resuming kills a running one so that two do not pull at the same volume.
 */
#include "framework/sound/player.h"

namespace {

bool IsGiven(const Sound* sound) {
    if (!sound) {
        Log::Warning("No Sound to play. Sound is Null");
    }
    return sound != nullptr;
}

/// Sound runs on real time, so its fades do too.
Tween Fade(AudioSource& source, float volume, float seconds) {
    return Tween::To(Prop::Field(source, &AudioSource::Volume), volume, seconds).SetUnscaled();
}

void PlayLoop(AudioSource& source, const Sound& sound, bool easeIn, float easeTime) {
    // Drops a fade-out still in progress, whose completion would stop the loop that is wanted
    // again.
    Tween::KillAll(&source);
    if (source.Clip != sound.Clip || !source.IsPlaying()) {
        source.Clip = sound.Clip;
        source.Volume = easeIn ? 0 : sound.Volume;
        source.Play();
    }
    // Also reached by a loop caught half-way through a fade. With a target of 0.8 and a volume of
    // 0.3 it climbs from 0.3 over easeTime, even when easeIn is false; one just started without
    // easing already sits at 0.8 and gets no tween.
    if (source.Volume != sound.Volume) {
        Fade(source, sound.Volume, easeTime);
    }
}

void StopSource(AudioSource& source, bool easeOut, float easeTime) {
    Tween::KillAll(&source);
    if (easeOut) {
        Fade(source, 0, easeTime).OnComplete(Bind(&source, &AudioSource::Stop));
    } else {
        source.Stop();
    }
}

} // namespace

void Player::Play(const Sound* sound, bool easeIn, float easeTime, float pitch) {
    if (!IsGiven(sound)) {
        return;
    }
    AudioSource& source = SourceFor(*sound);
    if (source.Output) {
        // Cells and speech bubbles play without the AudioManager, and may be the first to use their channel.
        SoundMixer::ApplySwitch(*source.Output);
    }
    if (sound->Loop) {
        PlayLoop(source, *sound, easeIn, easeTime);
        return;
    }
    if (source.Output) {
        // Pitch belongs to the mixer, not to the source, so each one-shot writes it, the default
        // included; otherwise the last altered pitch would stay.
        source.Output->Mixer().SetFloat(SoundMixer::PITCH, pitch);
    }
    // A fade-out of the whole pool would otherwise leave this source silent for good.
    Tween::KillAll(&source);
    source.Volume = 1;
    source.PlayOneShot(sound->Clip, sound->Volume);
}

void Player::Stop(const Sound* sound, bool easeOut, float easeTime) {
    if (AudioSource* source = RequirePlaying(sound)) {
        StopSource(*source, easeOut, easeTime);
    }
}

void Player::Pause(const Sound* sound, bool easeOut, float easeTime) {
    AudioSource* source = RequirePlaying(sound);
    if (source && easeOut) {
        Fade(*source, 0, easeTime).OnComplete(Bind(source, &AudioSource::Pause));
    } else if (source) {
        source->Pause();
    }
}

void Player::Resume(const Sound* sound, bool easeIn, float easeTime) {
    if (AudioSource* source = RequireHolding(sound, LogLevel::Error)) {
        Tween::KillAll(source);
        source->Resume();
        // An eased pause leaves the source at 0, so the volume has to be set even without easing.
        source->Volume = easeIn ? 0 : sound->Volume;
        if (easeIn) {
            Fade(*source, sound->Volume, easeTime);
        }
    }
}

void Player::Restart(const Sound* sound) {
    if (AudioSource* source = RequireHolding(sound, LogLevel::Error)) {
        source->Stop();
        source->Play();
    }
}

void Player::StopAll(bool easeOut, float easeTime) {
    for (AudioSource* source : Pool()) {
        if (!source) {
            Log::Info("No source playing sound");
        } else if (!source->IsPlaying()) {
            Log::Info("The sound ({0}) is not currently playing", source->Clip.Path());
        } else {
            StopSource(*source, easeOut, easeTime);
        }
    }
}

bool Player::IsPlaying(const Sound* sound) {
    const AudioSource* source = sound ? Holding(*sound) : nullptr;
    return source && source->IsPlaying() && !Tween::IsTweening(source);
}

// Gathers the object's sources on first use, so the one that AddPlayer adds after the Player is
// still found. Once the list has an entry it is not gathered again, and a source that other code
// adds later stays unknown to the pool.
std::vector<Ref<AudioSource>>& Player::Pool() {
    if (AudioSources.empty()) {
        const std::vector<AudioSource*> placed = Owner().GetAll<AudioSource>();
        AudioSources.assign(placed.begin(), placed.end());
    }
    return AudioSources;
}

AudioSource* Player::Holding(const Sound& sound) {
    for (AudioSource* source : Pool()) {
        if (source && source->Clip == sound.Clip) {
            return source;
        }
    }
    return nullptr;
}

AudioSource* Player::RequireHolding(const Sound* sound, LogLevel level) {
    if (!IsGiven(sound)) {
        return nullptr;
    }
    AudioSource* source = Holding(*sound);
    if (!source) {
        Log::Write(level, "No source playing sound: " + sound->Name);
    }
    return source;
}

AudioSource* Player::RequirePlaying(const Sound* sound) {
    AudioSource* source = RequireHolding(sound, LogLevel::Info);
    if (source && !source->IsPlaying()) {
        Log::Info("The sound ({0}) is not currently playing", sound->Name);
        return nullptr;
    }
    return source;
}

AudioSource& Player::SourceFor(const Sound& sound) {
    if (AudioSource* holding = sound.Loop ? Holding(sound) : nullptr) {
        return *holding;
    }
    for (AudioSource* source : Pool()) {
        // A one-shot takes the first non-looping source even while that is playing, which is how
        // they overlap. With loop A playing on the only looping source, loop B is refused here and
        // gets a new one.
        if (source && source->Loop == sound.Loop && !(source->Loop && source->IsPlaying())) {
            return *source;
        }
    }
    AudioSource& added = Owner().Add<AudioSource>();
    added.PlayOnAwake = !AudioSources.empty() && AudioSources.front() && AudioSources.front()->PlayOnAwake;
    added.Loop = sound.Loop;
    added.Output = Output;
    AudioSources.emplace_back(added);
    return added;
}

Player& AddPlayer(Object& object, std::string_view bus) {
    Player& player = object.Add<Player>();
    player.Output = SoundMixer::Get().FindGroup(bus);
    object.Add<AudioSource>().Output = player.Output;
    return player;
}
