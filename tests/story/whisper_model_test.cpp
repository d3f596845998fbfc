/*
 * Tests the rules that decide whether a whisper comes and what a catch changes, by calling the
 * model directly on a started game. The model reads the tuning, the current level and the saved
 * record, all of them shared, so each test sets the values it depends on. Chances are measured by
 * repeating the same draw many times.
 */
#include "flow/config/configs.h"
#include "flow/data/persistent_data.h"
#include "flow/save/player_save.h"
#include "framework/core/local_time.h"
#include "story/live_events/whisper_controller.h"
#include "tests/player/game_test.h"

using Orvane::LiveEvents::WhisperModel;
using Orvane::Save::LiveEventSaveData;

namespace {

class WhisperModelTest : public GameTest {
protected:
    WhisperModelTest() {
        // The game must be started before its tuning, record and model can be reached.
        Start();
        Tuning().whisperSpawnProbability = 0.1f;
        Tuning().cooldownBeforeSpawningWhisper = 2;
        Tuning().maxWhispersPerLevel = 3;
        PlayOn(4);
    }

    static WhisperControllerConfigs& Tuning() { return *PersistentData::WhisperControllerConfigs(); }
    static LiveEventSaveData& Record() { return PlayerSave::Instance()->LiveEventSaveData(); }
    static WhisperModel& Model() { return *WhisperController::Instance()->Model; }
    static void PlayOn(int level) { PersistentData::CurrentLevel = LevelID{"Infinite_1", level}; }

    /// The share of many fresh levels, each the day's `dayLevel`th, in which a whisper comes.
    static float Chance(int dayLevel) {
        // With 4000 draws the standard error is at most 0.008, so the tolerance of 0.03 used below
        // is seldom exceeded by luck.
        constexpr int LEVELS = 4000;
        int spawned = 0;
        for (int i = 0; i < LEVELS; ++i) {
            Record().DayLevelCount = dayLevel;
            // A successful spawn sets the flag and raises the count, and either could refuse the
            // next draw, so both are reset each time.
            Model().WhisperSpawned = false;
            Model().SpawnCount = 0;
            spawned += Model().SpawnWhisper() ? 1 : 0;
        }
        return static_cast<float>(spawned) / LEVELS;
    }
};

TEST_F(WhisperModelTest, TheChanceGrowsWithEveryLevelOfTheDay) {
    const struct {
        int DayLevel;
        float Chance;
    } cases[] = {{0, 0}, {1, 0.9f}, {2, 0.3f}, {4, 0.5f}, {9, 1}, {12, 1}};
    for (const auto& [dayLevel, chance] : cases) {
        EXPECT_NEAR(Chance(dayLevel), chance, 0.03f) << "level " << dayLevel << " of the day";
    }
}

TEST_F(WhisperModelTest, ACatchHoldsWhispersOffForTheCooldownEitherWay) {
    Record().TotalWhispersCollected = 1;
    Record().LastWhisperCollectedOnLevel = 12;
    for (int level = 8; level <= 16; ++level) {
        PlayOn(level);
        // A catch on 12 with a cooldown of 2 blocks levels 10 to 14. The ninth level of the day is
        // otherwise certain, so the result does not hang on luck.
        EXPECT_EQ(Chance(9) > 0, level < 10 || level > 14) << "level " << level;
    }
    // Before the first catch the level on record means nothing.
    Record().TotalWhispersCollected = 0;
    PlayOn(12);
    EXPECT_EQ(Chance(9), 1);
}

TEST_F(WhisperModelTest, ALevelHasOneWhisperAtATimeUpToItsMaximumAndOneCatch) {
    Record().DayLevelCount = 9;
    EXPECT_TRUE(Model().SpawnWhisper());
    EXPECT_FALSE(Model().SpawnWhisper()) << "one is in the air";
    // Clearing the flag stands for a whisper that got away.
    Model().WhisperSpawned = false;
    EXPECT_TRUE(Model().SpawnWhisper());
    Model().WhisperSpawned = false;
    EXPECT_TRUE(Model().SpawnWhisper());
    EXPECT_EQ(Model().SpawnCount, 3);
    Model().WhisperSpawned = false;
    EXPECT_FALSE(Model().SpawnWhisper()) << "the level has had its three";

    Model().OnLevelStarted();
    EXPECT_TRUE(Model().SpawnWhisper());
    EXPECT_TRUE(Model().Collect());
    EXPECT_FALSE(Model().Collect()) << "nothing is left in the air";
    // Level 40 is far outside the cooldown around the catch on 4, and the day's count is put back
    // to 9, so the catch alone can refuse the spawn.
    PlayOn(40);
    Record().DayLevelCount = 9;
    EXPECT_FALSE(Model().SpawnWhisper()) << "the level has had its catch";
}

TEST_F(WhisperModelTest, ACatchLateInTheDayStartsItsCountOver) {
    const struct {
        int DayLevel;
        int After;
    } cases[] = {{1, 1}, {2, 2}, {3, 0}, {7, 0}};
    for (const auto& [dayLevel, after] : cases) {
        Record().DayLevelCount = dayLevel;
        Record().TotalWhispersCollected = 5;
        // A catch needs a whisper in the air and none caught yet on this level.
        Model().WhisperSpawned = true;
        Model().CollectedWhisperCount = 0;
        ASSERT_TRUE(Model().Collect());
        EXPECT_EQ(Record().DayLevelCount, after) << "caught on level " << dayLevel << " of the day";
        EXPECT_EQ(Record().TotalWhispersCollected, 6);
        EXPECT_EQ(Record().LastWhisperCollectedOnLevel, 4);
    }
    Model().OnLevelStarted();
    // The last case left the count at 0, so the next level is number 1 again.
    EXPECT_EQ(Record().DayLevelCount, 1);
}

TEST_F(WhisperModelTest, TheFirstLevelOfAnotherDayIsItsFirst) {
    Record().LastDatePlayed = FormatLocalTime(LocalNow() - std::chrono::days(1));
    Record().DayLevelCount = 6;
    Model().OnLevelStarted();
    EXPECT_EQ(Record().DayLevelCount, 1);
    Model().OnLevelStarted();
    EXPECT_EQ(Record().DayLevelCount, 2);
    // The first ten characters are the date, so the time of day does not matter.
    EXPECT_EQ(Record().LastDatePlayed.substr(0, 10), FormatLocalTime(LocalNow()).substr(0, 10));

    // A model made on another day begins it with no levels played.
    Record().LastDatePlayed = FormatLocalTime(LocalNow() - std::chrono::days(3));
    EXPECT_EQ(WhisperModel().DayLevelCount(), 0);
}

} // namespace
