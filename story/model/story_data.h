#pragma once
// Every line that is spoken in the game, and everyone who speaks. The game only reads it, through
// PersistentData::StoryData(). A look-up takes the first match; one that fails is logged and gives none.

#include "story/model/story.h"

namespace Orvane::Story {

struct StoryData {
    static constexpr std::string_view RESOURCE = "Scriptable Objects/Localized Dialogues";

    const Story* GetStory(std::string_view storyID) const;
    bool HasDialogues(std::string_view storyID, int levelNumber) const;
    const std::vector<Dialogue>* GetLevelDialogues(std::string_view storyID, int levelNumber) const;
    const Dialogue* GetDialogue(std::string_view storyID, int levelNumber, int dialogueIndex) const;
    /// The last line of the nearest earlier level that has any.
    const Dialogue* GetPreviousDialogue(std::string_view storyID, int levelNumber) const;
    /// All lines but those of the story's end; empty for none.
    std::vector<Dialogue> GetStoryDialogues(std::string_view storyID) const;
    const Dialogue* GetStoryEndDialogue(std::string_view storyID) const;
    /// Whether anything has been said in this story up to and including that level.
    bool HasStoryLogDialogues(std::string_view storyID, int currentLevel) const;

    const Character* GetCharacter(std::string_view characterID) const;
    Sprite GetCharacterSprite(std::string_view characterID, Emotions emotion) const;

    // For importers. A result is good until the next of its kind is added.
    Story& AddStory(std::string storyID);
    Character& AddCharacter(std::string characterID);

    std::vector<Story> Stories;
    std::vector<Character> Characters;

    RECORD_FIELDS(Stories, Characters)
};

} // namespace Orvane::Story
