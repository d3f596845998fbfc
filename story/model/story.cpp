/*
 * Builds a story from the top down and searches it by level number. A story hands its id to each
 * level it adds, and a level hands that id and its own parsed number to each line. These are
 * copies taken at that moment, so the ids must be set before anything is added below them.
 */
#include "story/model/story.h"

#include "framework/utils/porthaven_utils.h"

namespace Orvane::Story {
namespace {

constexpr std::string_view SPEAKER_SEPARATOR = " and ";

Emotions ParseEmotion(std::string_view name) {
    const auto* found = std::ranges::find(EMOTION_NAMES, name);
    if (found == std::end(EMOTION_NAMES)) {
        Log::Error("No emotion with name: {}", name);
        return Emotions::Default;
    }
    // The position in EMOTION_NAMES is the enum's value, so the names must keep the order of
    // Emotions.
    return static_cast<Emotions>(found - EMOTION_NAMES);
}

} // namespace

Dialogue::Dialogue(std::string character, Emotions emotion, std::vector<LocalizedText> localized, int levelNumber,
                   std::string storyID)
    : Character(std::move(character)),
      Emotion(emotion),
      Localized(std::move(localized)),
      LevelNumber(levelNumber),
      StoryID(std::move(storyID)) {}

std::vector<Dialogue> Dialogue::SplitBySpeaker() const {
    std::vector<Dialogue> lines;
    // "Ann and Bob" gives "Ann" (0 to 3), then start is 3 + 5 = 8 and "Bob" runs to the end at 11;
    // the next start, 16, ends the loop. With <=, an empty Character still gives one line.
    for (std::size_t start = 0; start <= Character.size();) {
        const std::size_t end = std::min(Character.find(SPEAKER_SEPARATOR, start), Character.size());
        lines.emplace_back(Character.substr(start, end - start), Emotion, Localized, LevelNumber, StoryID);
        start = end + SPEAKER_SEPARATOR.size();
    }
    return lines;
}

void Dialogue::AddLocalizaton(std::string languageCode, std::string text) {
    Localized.push_back({std::move(languageCode), std::move(text)});
}

int StoryLevel::Number() const {
    return PorthavenGames::Utils::PorthavenUtils::ToInt(ID);
}

Dialogue& StoryLevel::AddDialogue(std::string character, std::string_view emotionName, bool /*impoertant*/) {
    Dialogues.push_back({std::move(character), ParseEmotion(emotionName), {}, Number(), StoryID});
    return Dialogues.back();
}

const StoryLevel* Story::GetLevel(int levelNumber) const {
    // Levels are compared by the number parsed from their ID, not by their position in the list.
    const auto found = std::ranges::find(Levels, levelNumber, &StoryLevel::Number);
    if (found == Levels.end()) {
        Log::Error("No dialogues for Level: {}", levelNumber);
        return nullptr;
    }
    return &*found;
}

StoryLevel& Story::AddLevel(std::string levelNumber) {
    Levels.push_back({.ID = std::move(levelNumber), .StoryID = ID});
    return Levels.back();
}

} // namespace Orvane::Story
