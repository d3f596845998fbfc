#pragma once
// Which music and ambience belong to which levels.

#include "framework/sound/sound_data.h"

namespace Audio {

struct Theme {
    /// Both are included. Generated levels ignore them.
    int LevelMin = 0;
    int LevelMax = 0;
    Sound Music;
    Sound Ambience;

    RECORD_FIELDS(LevelMin, LevelMax, Music, Ambience)
};

struct Story {
    /// A pack's id, or "Infinite".
    std::string ID;
    std::vector<Theme> Themes;

    RECORD_FIELDS(ID, Themes)
};

} // namespace Audio

struct MoodSoundData {
    static constexpr std::string_view PATH = "Scriptable Objects/Audio/MoodSoundData";

    std::vector<Audio::Story> Stories;

    /// None, with a warning, when the level has no such sound. For generated levels each call draws a theme anew.
    const Sound* GetMusic(std::string_view storyID, int levelID) const;
    const Sound* GetAmbience(std::string_view storyID, int levelID) const;

    RECORD_FIELDS(Stories)
};
