#pragma once

#include "engine/engine.h"

enum class SFXType { LevelComplete = 0 };

/// Plays a clip of its own list, past the sound manager and its switches.
class SoundController : public Component {
public:
    void Play(SFXType type) {
        SFX->Stop();
        if (type == SFXType::LevelComplete) {
            SFX->PlayOneShot(Clips.at(LEVEL_COMPLETE_CLIP));
        }
    }

    Ref<AudioSource> SFX;
    std::vector<AudioClip> Clips;

private:
    static constexpr std::size_t LEVEL_COMPLETE_CLIP = 2;
};
