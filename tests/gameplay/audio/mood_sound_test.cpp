/*
 * Raises level events on a stage with audio but no board, lets time pass and checks which music
 * and ambience clips sound. A level's theme is a pair of clips, so two sounding clips mean one
 * theme and four mean a cross-fade under way. The waits are therefore part of each check: they
 * decide whether the test looks during a fade or after it.
 */
#include "engine/audio/voices.h"
#include "framework/sound/audio_manager.h"
#include "gameplay/audio/audio_builders.h"
#include "gameplay/audio/mood_sound_contoller.h"
#include "gameplay/haptics/haptics_controller.h"
#include "gameplay/level/level_manager.h"
#include "tests/support/listener.h"
#include "tests/support/stage_test.h"

#include <set>

using testing::UnorderedElementsAre;

namespace {

class MoodSoundTest : public StageTest {
protected:
    void BuildWithoutABoard() {
        Build(BuildAudio);
        HapticsController::Instance()->SetEnabled(false);
    }
    void Play(const LevelID& level, double seconds) {
        LevelManager::LevelLoaded.Raise(level);
        Wait(seconds);
    }
};

TEST_F(MoodSoundTest, AThemePlaysOnAcrossItsLevelsAndCrossFadesToTheNext) {
    BuildWithoutABoard();
    Play({"0", 3}, 0.5);
    Play({"0", 4}, 2);
    Play({"0", 5}, 2);
    EXPECT_THAT(SoundingClips(), UnorderedElementsAre("music/harbour", "ambience/harbour"));
    for (const Voice& voice : Voices::All()) {
        // The three waits add up to 0.5 + 2 + 2 = 4.5 seconds. A theme that was started again at
        // level 4 or 5 would stand at 4 or 2 instead.
        EXPECT_NEAR(voice.Position, 4.5, 0.1);
        EXPECT_FLOAT_EQ(voice.Gain(), 1);
    }

    Play({"1", 1}, 0.5);
    // Half a second in, the old pair and the new pair sound together; 1.1 seconds in, the old pair
    // must be gone.
    EXPECT_EQ(SoundingClips().size(), 4);
    Wait(0.6);
    EXPECT_THAT(SoundingClips(), UnorderedElementsAre("music/terraces", "ambience/terraces"));

    // Level 31 has no theme in this pack. The music plays on, a message is logged, and LastMood
    // stays at the last level that had one.
    Play({"1", 31}, 2);
    EXPECT_THAT(SoundingClips(), UnorderedElementsAre("music/terraces", "ambience/terraces"));
    EXPECT_TRUE(Logged.Has("No music for this story and level. Address issue!"));
    EXPECT_EQ(MoodSoundContoller::Instance()->LastMood, (LevelID{"1", 1}));
}

TEST_F(MoodSoundTest, ALevelsThemeTakesOverFromTheMenusSounds) {
    BuildWithoutABoard();
    AudioManager& audio = *AudioManager::Instance();
    audio.Play(AudioConsts::MENU_MUSIC, SoundType::Music);
    audio.Play(AudioConsts::MENU_AMBIENCE, SoundType::Ambience);
    Play({"0", 1}, 1.5);
    EXPECT_THAT(SoundingClips(), UnorderedElementsAre("music/harbour", "ambience/harbour"));
}

TEST_F(MoodSoundTest, GeneratedLevelsVaryTheirThemesButNeverPlayTwoAtOnce) {
    BuildWithoutABoard();
    std::set<std::string> heard;
    for (int level = 0; level < 30; ++level) {
        // This outlasts the cross-fade, which is over after 1.1 seconds in the first test, so a
        // third clip would be a leftover and not a fade.
        Play({"Infinite", level}, 1.2);
        const std::vector<std::string> sounding = SoundingClips();
        ASSERT_EQ(sounding.size(), 2) << testing::PrintToString(sounding);
        heard.insert(sounding.begin(), sounding.end());
    }
    // One theme gives two clip names, so a third name proves that the theme changed at least once.
    EXPECT_GT(heard.size(), 2);
}

TEST_F(MoodSoundTest, AManagerMadeOnDemandByAnEarlierSceneServesTheMainOne) {
    Listener ears(*this);
    // Asks for the manager before any scene is built. The build that follows must leave a single
    // manager, still audible and without errors.
    AudioManager::Instance()->Play(AudioConsts::BASIC_BUTTON, SoundType::SFX);
    EXPECT_GT(ears.Hear(1).Level(), 0.003);

    BuildWithoutABoard();
    Play({"t", 1}, 1);
    EXPECT_EQ(Scenes::FindAll<AudioManager>().size(), 1);
    EXPECT_GT(ears.Hear(2).Level(), 0.01);
    EXPECT_THAT(Logged.Errors(), testing::IsEmpty());
}

} // namespace
