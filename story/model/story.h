#pragma once
// The lines of one level pack, level by level, in the order of the sheet that they came from.

#include "story/model/character.h"

namespace Orvane::Story {

/// One line.
struct Dialogue {
    static constexpr std::string_view NARRATOR = "Narrator";

    Dialogue() = default;
    Dialogue(std::string character, Emotions emotion, std::vector<LocalizedText> localized, int levelNumber,
             std::string storyID);

    /// In the player's language.
    std::string GetText() const { return InPlayersLanguage(Localized); }
    bool IsNarration() const { return Character == NARRATOR; }
    /// The line once for each of those who say it.
    std::vector<Dialogue> SplitBySpeaker() const;

    void AddLocalizaton(std::string languageCode, std::string text);

    /// A character's id, NARRATOR, or the ids of those who speak together, joined by " and ".
    std::string Character;
    Emotions Emotion = Emotions::Default;
    std::vector<LocalizedText> Localized;
    bool Important = false;
    int LevelNumber = 0;
    std::string StoryID;

    RECORD_FIELDS(Character, Emotion, Localized, Important, LevelNumber, StoryID)
};

struct StoryLevel {
    /// The level whose lines close a story.
    static constexpr int STORY_END = -1;

    int Number() const;
    /// The result is good until the next line is added. An unknown emotion is logged, and taken as the default one.
    Dialogue& AddDialogue(std::string character, std::string_view emotionName, bool impoertant);

    /// The level's number in decimal.
    std::string ID;
    std::vector<Dialogue> Dialogues;
    std::string StoryID;

    RECORD_FIELDS(ID, Dialogues, StoryID)
};

struct Story {
    /// Logs when there is none.
    const StoryLevel* GetLevel(int levelNumber) const;
    /// The result is good until the next level is added.
    StoryLevel& AddLevel(std::string levelNumber);

    /// The pack's id.
    std::string ID;
    std::vector<StoryLevel> Levels;

    RECORD_FIELDS(ID, Levels)
};

} // namespace Orvane::Story
