#include "gameplay/audio/mood_sound_contoller.h"

#include "framework/sound/audio_manager.h"
#include "gameplay/audio/mood_sound_data.h"
#include "gameplay/level/level_manager.h"

namespace {

constexpr float CROSS_FADE_TIME = 1;

/// A level without a sound of its own leaves the channel as it is. One with a sound takes the whole channel: whatever
/// played there before, the menu's ambience among it, fades out.
void CrossFade(SoundType channel, const Sound* next) {
    if (!next) {
        return;
    }
    AudioManager& audio = *AudioManager::Instance();
    if (!audio.IsPlaying(channel, next)) {
        audio.StopCurrent(channel, true, CROSS_FADE_TIME);
        audio.Play(next, channel, true, CROSS_FADE_TIME);
    }
}

} // namespace

void MoodSoundContoller::OnEnable() {
    Listen(LevelManager::LevelLoaded, &MoodSoundContoller::LevelLoaded);
}

void MoodSoundContoller::LevelLoaded(const LevelID& currentLevel) {
    if (!MoodSoundData) {
        return;
    }
    const Sound* music = MoodSoundData->GetMusic(currentLevel.Pack, currentLevel.Number);
    const Sound* ambience = MoodSoundData->GetAmbience(currentLevel.Pack, currentLevel.Number);
    CrossFade(SoundType::Music, music);
    CrossFade(SoundType::Ambience, ambience);
    if (music || ambience) {
        LastMood = currentLevel;
    }
}
