#pragma once
// Plays each level's music and ambience. Levels that share a theme keep it going; a new one is cross-faded in.

#include "framework/core/scene_singleton.h"
#include "gameplay/content/level_id.h"

struct MoodSoundData;

class MoodSoundContoller : public SceneSingleton<MoodSoundContoller> {
public:
    const ::MoodSoundData* MoodSoundData = nullptr;
    /// The last level that had music or ambience.
    LevelID LastMood{"-1", -1};

    void LevelLoaded(const LevelID& currentLevel);

private:
    void OnEnable() override;
};
