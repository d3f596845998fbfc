/*
 * Loads story and generated levels through the level manager on a small scene with a backdrop and
 * a grid, and records the level ids that it announces. The story levels have the numbers 3 and 7
 * but the positions 0 and 1, so a mix-up of number and index shows. A story load changes the
 * current level at once, while the announcement needs a step and the mood a whole blend.
 */
#include "flow/game/game_manager.h"
#include "gameplay/content/packages_data.h"
#include "gameplay/grid/grid_builder.h"
#include "gameplay/level/level_manager.h"
#include "gameplay/mood/mood_controller.h"
#include "gameplay/scenery/arrangement.h"
#include "gameplay/scenery/backdrop.h"
#include "tests/support/stage_test.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

GameData TwoLevels() {
    GameplayData first{.LevelNumber = 3, .GridData = GridData(2, 2)};
    GameplayData second{.LevelNumber = 7, .GridData = GridData(3, 1)};
    second.EnvironmentData.MoodID = 1;
    second.EnvironmentData.Presets = ExpandArrangements("harbour_quay");
    return {{{{.ID = "t"}, {.ID = "0", .Levels = {first, second}}}}};
}

class LevelManagerTest : public StageTest {
protected:
    LevelManagerTest() {
        Resources::Register<GameData>(std::string(GameData::RESOURCE), [data = TwoLevels()] { return data; });
        Build([](Object& root) {
            BuildBackdrop(root, root.Child("Camera").Add<Camera>());
            BuildGrid(root);
            root.Add<LevelManager>();
        });
        LevelManager::LevelLoaded.Add([this](const LevelID& level) { Announced.push_back(level); });
    }

    static LevelManager& Levels() { return *LevelManager::Instance(); }

    std::vector<LevelID> Announced;
};

TEST_F(LevelManagerTest, AStoryLevelIsBuiltAtOnceAndAnnouncedAtTheEndOfTheFrame) {
    GameManager::OnLoadGameplay.Raise({"0", 7});
    // Pack 0 is second in the list and level 7 is second in its pack, hence 1, 1.
    EXPECT_EQ(Levels().CurrentLevelIndexT, (LevelManager::LevelIndex{1, 1}));
    EXPECT_TRUE(Levels().CurrentLevel->IsLoaded);
    EXPECT_EQ(Scenes::FindObject("Environment")->ChildCount(), std::ssize(ExpandArrangements("harbour_quay")));
    EXPECT_THAT(Announced, IsEmpty());

    Step();
    EXPECT_THAT(Announced, ElementsAre(LevelID{"0", 7}));
    EXPECT_EQ(MoodController::MoodID(), 0);
    Wait(MoodController::BLEND_TIME + 0.1);
    EXPECT_EQ(MoodController::MoodID(), 1);
}

TEST_F(LevelManagerTest, ALevelThatCannotBeLoadedLeavesThePresentOne) {
    ASSERT_TRUE(Levels().LoadStoryLevel("0", 0, false));
    const std::shared_ptr<Level> present = Levels().CurrentLevel;
    // The first names a number that its pack lacks and the second a pack that does not exist; the
    // other two look like generated levels but give no usable batch.
    for (const LevelID& bad : {LevelID{"0", 4}, {"9", 3}, {"Infinite", 7}, {"Infinite_1_2", 7}}) {
        GameManager::OnLoadGameplay.Raise(bad);
    }
    Step();
    EXPECT_EQ(Logged.Count("Incorrect batch!"), 2);
    EXPECT_EQ(Levels().CurrentLevel, present);
    EXPECT_THAT(Announced, ElementsAre(LevelID{"0", 3}));
}

TEST_F(LevelManagerTest, AGeneratedLevelGoesByItsBatchKeyAndNeedsABatchNumber) {
    // The batch key is text and has to be a number as a whole: 1x leaves the current level null,
    // while 1 becomes the first part of the index.
    Levels().OnInfiniteLevelLoaded("Infinite", "1x", 6, std::make_shared<Level>());
    Step();
    EXPECT_FALSE(Levels().CurrentLevel);

    Levels().OnInfiniteLevelLoaded("Infinite", "1", 7, std::make_shared<Level>());
    Step();
    EXPECT_EQ(Levels().CurrentLevelIndexT, (LevelManager::LevelIndex{1, 7}));
    EXPECT_THAT(Announced, ElementsAre(LevelID{"Infinite", 7}));
}

} // namespace
