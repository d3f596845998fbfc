/*
 * Checks how story data finds lines and portraits when entries are missing. The fixture builds one
 * story with gaps in its numbering and two characters with unassigned images. The tests then
 * compare look-ups against tables of expected answers, with no scene needed for the data.
 */
#include "story/model/story_data.h"
#include "tests/support/stage_test.h"

using namespace Orvane::Story;

namespace {

class StoryModelTest : public StageTest {
protected:
    /// A story whose levels 2 and 4 have no entry, and whose end has one.
    StoryModelTest() {
        Story& story = Data.AddStory("0");
        // The number "-1" marks the end, which must not be taken for a level that follows 5.
        for (const char* number : {"1", "3", "5", "-1"}) {
            StoryLevel& level = story.AddLevel(number);
            level.AddDialogue("Mira", "Default", false).AddLocalizaton("en", fmt::format("first of {0}", number));
            level.AddDialogue("Tace", "Happy", false).AddLocalizaton("en", fmt::format("last of {0}", number));
        }
        Character& mira = Data.AddCharacter("Mira");
        mira.EmotionImages = {{Emotions::Default, "portraits/mira"}, {Emotions::Sad, ""}};
        Data.AddCharacter("Tace").EmotionImages = {{Emotions::Default, ""}, {Emotions::Happy, ""}};
    }

    // A null line becomes "none", so a missing result can stand in the same table as a text.
    static std::string Words(const Dialogue* line) { return line ? line->Localized.front().Text : "none"; }

    StoryData Data;
};

TEST_F(StoryModelTest, LookUpsStepOverMissingLevelsAndNeverReachTheEnd) {
    const struct {
        int Level;
        std::string_view Previous;
        bool HasLines, HasLog;
    } cases[] = {
        {1, "none", true, true},       {2, "last of 1", false, true}, {3, "last of 1", true, true},
        {4, "last of 3", false, true}, {6, "last of 5", false, true},
    };
    for (const auto& [level, previous, hasLines, hasLog] : cases) {
        EXPECT_EQ(Words(Data.GetPreviousDialogue("0", level)), previous) << level;
        EXPECT_EQ(Data.HasDialogues("0", level), hasLines) << level;
        EXPECT_EQ(Data.HasStoryLogDialogues("0", level), hasLog) << level;
    }
    EXPECT_EQ(Words(Data.GetDialogue("0", 3, 1)), "last of 3");
    EXPECT_EQ(Data.GetDialogue("0", 2, 0), nullptr);
    // Each level has two lines, so index 2 is one past the last.
    EXPECT_EQ(Data.GetDialogue("0", 3, 2), nullptr);
    EXPECT_EQ(Words(Data.GetStoryEndDialogue("0")), "first of -1");
    EXPECT_EQ(Data.GetStoryDialogues("0").size(), 6u) << "three levels of two lines, without the end";
    EXPECT_EQ(Data.GetPreviousDialogue("Infinite", 4), nullptr);
    EXPECT_FALSE(Data.HasStoryLogDialogues("Infinite", 4));
}

TEST_F(StoryModelTest, AnUnassignedPortraitFallsBackToTheDefaultOneOnly) {
    const struct {
        std::string_view Who;
        // Mira's Sad entry exists with an empty path and falls back to her default. Angry has no
        // entry at all and stays empty. Tace's Happy falls back to a default that is empty too.
        Emotions Emotion;
        std::string_view Shown;
    } cases[] = {
        {"Mira", Emotions::Default, "portraits/mira"},
        {"Mira", Emotions::Sad, "portraits/mira"},
        {"Mira", Emotions::Angry, ""},
        {"Tace", Emotions::Happy, ""},
        {"Tace", Emotions::Default, ""},
    };
    for (const auto& [who, emotion, shown] : cases) {
        EXPECT_EQ(Data.GetCharacterSprite(who, emotion).Path(), shown)
            << who << " " << EMOTION_NAMES[static_cast<int>(emotion)];
    }
    EXPECT_TRUE(Logged.Has("Assign Sad sprite to Mira"));
    EXPECT_TRUE(Logged.Has("No emotion image for this character: Mira"));
}

} // namespace
