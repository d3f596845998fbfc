/*
 * Looks up a level's music or ambience by finding the story, then the theme, then the wanted sound
 * in it. The pointers returned lead into Stories, so they hold only while that list is unchanged.
 */
#include "gameplay/audio/mood_sound_data.h"

#include "gameplay/content/level_id.h"

namespace {

const Audio::Theme* FindTheme(const std::vector<Audio::Story>& stories, std::string_view storyID, int levelID) {
    const auto story = std::ranges::find(stories, storyID, &Audio::Story::ID);
    if (story == stories.end() || story->Themes.empty()) {
        return nullptr;
    }
    const std::vector<Audio::Theme>& themes = story->Themes;
    if (storyID == LevelID::INFINITE_KEY) {
        // Music and ambience are looked up separately, so one generated level may take them from
        // two different themes.
        return &themes[Random::Range(0, static_cast<int>(themes.size()))];
    }
    // Where ranges overlap, the first theme listed wins.
    const auto covering = std::ranges::find_if(
        themes, [&](const Audio::Theme& theme) { return theme.LevelMin <= levelID && levelID <= theme.LevelMax; });
    return covering == themes.end() ? nullptr : &*covering;
}

const Sound* SoundOf(const Audio::Theme* theme, Sound Audio::Theme::*sound, std::string_view kind) {
    // A theme whose sound has no clip counts as having none, so callers can test the pointer
    // alone.
    if (theme && (theme->*sound).Clip) {
        return &(theme->*sound);
    }
    Log::Warning("No {0} for this story and level. Address issue!", kind);
    return nullptr;
}

} // namespace

const Sound* MoodSoundData::GetMusic(std::string_view storyID, int levelID) const {
    return SoundOf(FindTheme(Stories, storyID, levelID), &Audio::Theme::Music, "music");
}

const Sound* MoodSoundData::GetAmbience(std::string_view storyID, int levelID) const {
    return SoundOf(FindTheme(Stories, storyID, levelID), &Audio::Theme::Ambience, "ambience");
}
