/*
 * Plays a short conversation between two speakers and taps the switch on their bubbles to silence
 * one of them. The fixture writes its own lines into the story before loading it, then the test
 * reads the bubbles from the scene. The setting is kept by speaker name, so one bubble's switch
 * acts on others.
 */
#include "gameplay/audio/dialogue_sound_controller.h"
#include "story/dialogue/dialogue_controller.h"
#include "story/dialogue/dialogue_view.h"
#include "story/dialogue/murmur_switch.h"
#include "story/model/story_data.h"
#include "tests/player/level_test.h"

using namespace Orvane::Story;

namespace {

class MurmurSwitchTest : public LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        auto& story = *std::ranges::find(PersistentData::StoryData()->Stories, "1", &Story::ID);
        // The level's own lines are dropped, so exactly three bubbles can be expected: Mira, Tace,
        // Mira.
        story.Levels.clear();
        StoryLevel& level = story.AddLevel("1");
        for (const char* speaker : {"Mira", "Tace", "Mira"}) {
            level.AddDialogue(speaker, "Default", false)
                .AddLocalizaton("en", "A line long enough to murmur a good many times while it is typed out.");
        }
        GameManager::Instance()->LoadGameplay({"1", 1}, true);
        ASSERT_TRUE(WaitUntil([] { return Shown() == 1; }, 30));
    }

    static size_t Shown() { return Scenes::FindAll<CharacterView>().size(); }
    static CharacterView& Bubble(size_t index) { return *Scenes::FindAll<CharacterView>().at(index); }
    static bool Hushed(const CharacterView& view) { return view.MurmurSwitch->Hushed->ActiveSelf(); }
    static bool Murmuring(const CharacterView& view) {
        return std::ranges::any_of(view.Owner().Find("Voice")->GetAllInChildren<AudioSource>(Search::All),
                                   &AudioSource::IsPlaying);
    }
};

TEST_F(MurmurSwitchTest, ThePortraitsSwitchHushesThatSpeakerInEveryBubbleForTheRun) {
    CharacterView& first = Bubble(0);
    ASSERT_FALSE(Hushed(first));
    Tap(first.MurmurSwitch->Owner());
    EXPECT_FALSE((*DialogueSoundController::CharacterSounds)["Mira"]);
    EXPECT_TRUE(Hushed(first));
    // The tap is the switch's, and the conversation does not move on.
    Wait(1);
    EXPECT_EQ(Shown(), 1u);
    // This watches for two seconds and passes only if no voice source plays in that time.
    EXPECT_FALSE(WaitUntil([&] { return Murmuring(first); }, 2));

    // A tap need not bring a new bubble, so up to eight are tried, stopping at the third.
    for (int taps = 0; taps < 8 && Shown() < 3; ++taps) {
        Tap(Screen::Size() / 2.0f);
        Wait(1);
    }
    ASSERT_EQ(Shown(), 3u);
    EXPECT_EQ(Bubble(1).Dialogue.Character, "Tace");
    EXPECT_FALSE(Hushed(Bubble(1)));
    EXPECT_TRUE(Hushed(Bubble(2)));

    Tap(Bubble(2).MurmurSwitch->Owner());
    EXPECT_TRUE((*DialogueSoundController::CharacterSounds)["Mira"]);
    // The third bubble's switch also turns the first one back on, as both are Mira's.
    EXPECT_FALSE(Hushed(first));
}

} // namespace
