/*
 * Answers questions about stories and characters by searching two lists from the front. Look-ups
 * of lines narrow down step by step, from the story to its level to the lines, and a null from one
 * step is passed on by the next. The pointers returned lead into the lists themselves, so they
 * hold only until the list concerned changes, while GetStoryDialogues returns copies.
 */
#include "story/model/story_data.h"

namespace Orvane::Story {
namespace {

constexpr std::string_view NOTHING_FOR_THE_LOG = "No previous Level Story for Log";

} // namespace

const Story* StoryData::GetStory(std::string_view storyID) const {
    const auto found = std::ranges::find(Stories, storyID, &Story::ID);
    if (found == Stories.end()) {
        Log::Error("No dialogues for story: {}", storyID);
        return nullptr;
    }
    return &*found;
}

bool StoryData::HasDialogues(std::string_view storyID, int levelNumber) const {
    // Asking is a full look-up, so a missing story or level is logged as an error here too.
    return GetLevelDialogues(storyID, levelNumber) != nullptr;
}

const std::vector<Dialogue>* StoryData::GetLevelDialogues(std::string_view storyID, int levelNumber) const {
    const Story* story = GetStory(storyID);
    const StoryLevel* level = story ? story->GetLevel(levelNumber) : nullptr;
    // A level without lines counts as having none, so callers that get a list can rely on at least
    // one line in it.
    return level && !level->Dialogues.empty() ? &level->Dialogues : nullptr;
}

const Dialogue* StoryData::GetDialogue(std::string_view storyID, int levelNumber, int dialogueIndex) const {
    const std::vector<Dialogue>* lines = GetLevelDialogues(storyID, levelNumber);
    return lines && dialogueIndex >= 0 && dialogueIndex < std::ssize(*lines) ? &(*lines)[dialogueIndex] : nullptr;
}

const Dialogue* StoryData::GetPreviousDialogue(std::string_view storyID, int levelNumber) const {
    // Checked first so that an unknown story is logged once, and not again for every earlier
    // level.
    if (!GetStory(storyID)) {
        return nullptr;
    }
    // From level 5 this tries 4, 3, 2 and 1. Stopping at 1 keeps the story's end, numbered -1, out
    // of the search. Each number without a level on the way is logged.
    for (int earlier = levelNumber - 1; earlier >= 1; --earlier) {
        if (const std::vector<Dialogue>* lines = GetLevelDialogues(storyID, earlier)) {
            return &lines->back();
        }
    }
    return nullptr;
}

std::vector<Dialogue> StoryData::GetStoryDialogues(std::string_view storyID) const {
    const Story* story = GetStory(storyID);
    if (!story) {
        return {};
    }
    std::vector<Dialogue> lines;
    for (const StoryLevel& level : story->Levels) {
        if (level.Number() != StoryLevel::STORY_END) {
            lines.insert(lines.end(), level.Dialogues.begin(), level.Dialogues.end());
        }
    }
    // Reached only for a known story; an unknown one has been logged by GetStory and has returned
    // above.
    if (lines.empty()) {
        Log::Error(NOTHING_FOR_THE_LOG);
    }
    return lines;
}

const Dialogue* StoryData::GetStoryEndDialogue(std::string_view storyID) const {
    // The closing line is the first one of level -1; further lines there are not looked at.
    const Dialogue* line = GetDialogue(storyID, StoryLevel::STORY_END, 0);
    if (!line) {
        Log::Error(NOTHING_FOR_THE_LOG);
    }
    return line;
}

bool StoryData::HasStoryLogDialogues(std::string_view storyID, int currentLevel) const {
    const Story* story = GetStory(storyID);
    return story && std::ranges::any_of(story->Levels, [&](const StoryLevel& level) {
               // Without the first test the end level would count as already reached, since -1 is
               // below any ordinary level number.
               return level.Number() != StoryLevel::STORY_END && level.Number() <= currentLevel;
           });
}

const Character* StoryData::GetCharacter(std::string_view characterID) const {
    const auto found = std::ranges::find(Characters, characterID, &Character::CharacterID);
    if (found == Characters.end()) {
        Log::Error("No character: {}", characterID);
        return nullptr;
    }
    return &*found;
}

Sprite StoryData::GetCharacterSprite(std::string_view characterID, Emotions emotion) const {
    const Character* character = GetCharacter(characterID);
    // An unknown character gives a default-constructed Sprite, so callers get no null to check.
    return character ? character->GetSprite(emotion) : Sprite();
}

Story& StoryData::AddStory(std::string storyID) {
    Stories.push_back({.ID = std::move(storyID)});
    return Stories.back();
}

Character& StoryData::AddCharacter(std::string characterID) {
    Characters.push_back({.CharacterID = std::move(characterID)});
    return Characters.back();
}

} // namespace Orvane::Story
