/*
 * Checks the lookups of PersistentData: scene objects by name, moods and locations by index, and
 * the content of the level manager's current level. Where a lookup needs a resource, the test
 * first registers a small one of its own.
 */
#include "flow/data/persistent_data.h"
#include "gameplay/content/packages_data.h"
#include "gameplay/level/level_manager.h"
#include "gameplay/mood/color_palette.h"
#include "tests/support/stage_test.h"

namespace {

class PersistentDataTest : public StageTest {};

TEST_F(PersistentDataTest, OnlyTheNamedObjectsAreFoundAndAgainOnceReplaced) {
    Object& root = Scenes::Active();
    root.Child("Other");
    EXPECT_EQ(PersistentData::GetTransformOf("Other"), nullptr);
    for (int round = 0; round < 2; ++round) {
        // The second round has a new object of the same name, so a remembered pointer to the
        // destroyed one would fail here.
        Object& backdrop = root.Child("Environment");
        EXPECT_EQ(PersistentData::GetTransformOf("Environment"), &backdrop);
        backdrop.DestroyNow();
    }
}

TEST_F(PersistentDataTest, AMoodsIndexIsItsPlaceWithinItsLocation) {
    Resources::Register<ColorPalette>("Scriptable Objects/Color Palette", [] {
        return ColorPalette{{{"Harbour", {{"Dawn"}}}, {"Hills", {{"Noon"}, {"Dusk"}}}}};
    });
    EXPECT_EQ(PersistentData::GetLocationIndex("Hills"), 1);
    // Dusk is the third mood overall but the second in Hills, hence 1; an unknown name gives 0,
    // the same as a first mood.
    EXPECT_EQ(PersistentData::GetMoodIndex("Dusk"), 1);
    EXPECT_EQ(PersistentData::GetMoodIndex("Nowhere"), 0);
}

TEST_F(PersistentDataTest, TheLevelsContentFollowsTheLevelManager) {
    Resources::Register<GameData>("Game Data", [] { return GameData{{{{"0", true, {{1}, {5}}}}}}; });
    EXPECT_EQ(PersistentData::GameplayData(), nullptr);

    LevelManager& levels = *LevelManager::Instance();
    levels.CurrentLevelIDT = {"0", 5};
    ASSERT_NE(PersistentData::GameplayData(), nullptr);
    EXPECT_EQ(PersistentData::GameplayData()->LevelNumber, 5);
    levels.CurrentLevelIDT = {"7", 5};
    EXPECT_EQ(PersistentData::GameplayData(), nullptr);
}

} // namespace
