/*
 * Drives the story and infinite level models with small made-up packs and checks what they then
 * report: unlocked packs, the current level, neighbours and totals. The fixture registers the
 * packs as the GameData resource and only then initialises the story. Results go in through
 * SetLevelCompleted or are written straight into the records held by PlayerSave, and come back out
 * through the models' queries. Models and save are shared instances, so a record placed by one
 * route shows up in the other.
 */
#include "flow/progress/infinite_level_model.h"
#include "flow/progress/level_packs_model.h"
#include "flow/save/player_save.h"
#include "gameplay/content/packages_data.h"
#include "tests/support/stage_test.h"

namespace {

// Levels are numbered from 1 without gaps, so a count of 0 gives a pack with no levels at all.
Package Pack(std::string id, int levels, bool playable = true) {
    Package pack{std::move(id), playable};
    for (int number = 1; number <= levels; ++number) {
        pack.Levels.push_back({.LevelNumber = number});
    }
    return pack;
}

class ProgressTest : public StageTest {
protected:
    ProgressTest() {
        Resources::Register<GameData>(std::string(GameData::RESOURCE), [] {
            // The order here is the playing order: 2 + 3 + 2 = 7 levels in t, 0 and 1, then e,
            // which is empty and not playable.
            return GameData{{{Pack("t", 2), Pack("0", 3), Pack("1", 2), Pack("e", 0, false)}}};
        });
        PlayerSave::Instance();
        Story.Initialize();
    }

    // Gives every level of the pack one firefly. Calling it again repeats the same results, which
    // the first test uses to check that a repeat announces nothing.
    void Finish(const std::string& pack) {
        for (int number = 1; number <= Story.NumLevels(pack); ++number) {
            Story.SetLevelCompleted(pack, number, 0, 1);
        }
    }

    // Both references are bound before the constructor body runs, so the models are fetched before
    // the packs are registered. That is why the body calls Initialize() itself, after the
    // registration.
    LevelPacksModel& Story = *LevelPacksModel::Instance();
    InfiniteLevelModel& Infinite = *InfiniteLevelModel::Instance();
};

TEST_F(ProgressTest, FinishingAPackOpensTheNextAndTheFirstStoryOpensInfiniteMode) {
    int announcements = 0;
    Infinite.OnInfiniteUnlocked.Add([&] { ++announcements; });
    EXPECT_EQ(Story.CurrentLevel(), (LevelID{"t", 1}));
    Finish("t");
    Story.SetLevelCompleted("0", 1, 0, 2);
    // A finish with no fireflies still counts: the current level moves on to 0/3.
    Story.SetLevelCompleted("0", 2, 0, 0);
    EXPECT_EQ(Story.CurrentLevel(), (LevelID{"0", 3}));
    EXPECT_FALSE(Story.IsPackUnlocked("1") || Infinite.IsInfiniteUnlocked() || Infinite.HasJustUnlocked());

    Finish("0");
    Finish("0");
    EXPECT_EQ(announcements, 1);
    EXPECT_TRUE(Infinite.IsInfiniteUnlocked() && Infinite.HasJustUnlocked());
    Finish("1");
    // With every playable level done there is nowhere further to go: e stays closed and the
    // current level remains the last one, 1/2.
    EXPECT_FALSE(Story.IsPackUnlocked("e"));
    EXPECT_EQ(Story.CurrentLevel(), (LevelID{"1", 2}));
    EXPECT_EQ(Story.NumCompletedLevels(), 7);
    // Counts across packs up to the given level: 2 in t, 3 in 0 and 2 in 1.
    EXPECT_EQ(Story.TotalLevelCount({"1", 2}), 7);
}

TEST_F(ProgressTest, SteppingCrossesPacksAndStopsAtTheEnds) {
    EXPECT_EQ(Story.NextLevel({"t", 1}, true), (LevelID{"t", 2}));
    EXPECT_EQ(Story.NextLevel({"t", 2}, false), (LevelID{"0", 1}));
    // With the flag set, steps on this fresh save stay out of the later packs: t/2 has no next
    // level, and going back from 1/1 passes over pack 0 to t/2.
    EXPECT_EQ(Story.NextLevel({"t", 2}, true), LevelPacksModel::NO_LEVEL);
    EXPECT_EQ(Story.NextLevel({"1", 2}, false), LevelPacksModel::NO_LEVEL);
    EXPECT_EQ(Story.PreviousLevel({"1", 1}, false), (LevelID{"0", 3}));
    EXPECT_EQ(Story.PreviousLevel({"1", 1}, true), (LevelID{"t", 2}));
    // The two ends differ: stepping back from the first level returns that level itself, while
    // stepping past the last gives NO_LEVEL.
    EXPECT_EQ(Story.PreviousLevel({"t", 1}, false), (LevelID{"t", 1}));
}

TEST_F(ProgressTest, AReplayNeverLowersAResult) {
    // The return value is what was gained, and never negative: 3 against 1 gives 2, while the
    // poorer replay gives 0.
    EXPECT_EQ(Story.SetLevelCompleted("0", 1, 1, 3), 2);
    EXPECT_EQ(Story.SetLevelCompleted("0", 1, 3, 1), 0);
    Story.SetLevelCompleted("0", 3, 0, 2);
    EXPECT_FALSE(Story.IsLevelCompleted("0", 2));
    // Levels 1 and 3 both have results, yet the count is 1, because level 2 between them is
    // unfinished. The fireflies are summed over the gap: 3 + 2 = 5.
    EXPECT_EQ(Story.NumCompletedLevels("0"), 1);
    EXPECT_EQ(Story.NumCollectedFireflies(), 5);

    Infinite.SetLevelCompleted(0, 2);
    Infinite.SetLevelCompleted(0, 1);
    // There is no record at index 5, and setting stars there adds none to the total, which stays
    // at the 2 earned at index 0.
    Infinite.SetCollectedStarsCount(5, 3);
    EXPECT_EQ(Infinite.CurrentLevel(), (LevelID{"Infinite_1", 1}));
    EXPECT_EQ(Infinite.GetTotalCollectedStarCount(), 2);
}

// A save from outside may hold any count: a total that wrapped round would take back the scrapbook's pictures.
TEST_F(ProgressTest, TotalsOfCountsFromOutsideNeitherWrapNorFallBelowNone) {
    constexpr int MOST = std::numeric_limits<int>::max();
    // A reference into the live save, so the assignment below replaces the records that the story
    // model reads.
    Orvane::Save::LevelPackagesSave& story = PlayerSave::Instance()->LevelPackagesSave();
    story = Json::Read<Orvane::Save::LevelPackagesSave>(fmt::format(
        R"({{"LevelPackagesSaveData": [{{"PackageID": "0", "Levels": [{{"LevelID": 1, "FirefliesCollected": {0}}},
                                                                       {{"LevelID": 2, "FirefliesCollected": 3}}]}},
                                       {{"PackageID": "1", "Levels": [{{"LevelID": 1, "FirefliesCollected": {0}}},
                                                                      {{"LevelID": 2, "FirefliesCollected": -9}}]}}]}})",
        MOST));
    EXPECT_EQ(Story.NumCollectedFireflies(0), MOST);
    // The -9 comes last on purpose: were it added after the sum had reached its ceiling, the total
    // would be MOST - 9.
    EXPECT_EQ(Story.NumCollectedFireflies(), MOST);

    PlayerSave::Instance()->InfiniteSaveData() = Json::Read<Orvane::Save::InfiniteSaveData>(fmt::format(
        R"({{"InfiniteLevelSaveData": [{{"StarsCollected": {0}}}, {{"StarsCollected": {0}}}, {{"StarsCollected": -5}}]}})",
        MOST));
    EXPECT_EQ(Infinite.GetTotalCollectedStarCount(), MOST);
}

TEST_F(ProgressTest, QuestionsAboutPacksWithoutRecordsLeaveTheSaveAlone) {
    Finish("t");
    Orvane::Save::LevelPackagesSave& save = PlayerSave::Instance()->LevelPackagesSave();
    // The written text is the witness: a query that quietly added an empty record for an unknown
    // pack would change it.
    const std::string before = Json::Write(save);
    // The level selector asks about the story on screen, which is none until it has opened once.
    EXPECT_FALSE(Story.IsPackUnlocked("") || Story.IsPackCompleted("") || Story.IsLevelCompleted("1", 2));
    EXPECT_EQ(Story.NumCompletedLevels("missing") + Story.NumCollectedFirefliesAtLevel("1", 1), 0);
    EXPECT_EQ(Json::Write(save), before);

    // Merging an empty save takes nothing away; the two levels of t remain.
    save.Merge({});
    EXPECT_EQ(Story.NumCompletedLevels(), 2);
}

} // namespace
