/*
 * Looks up levels in four small packs and steps between them, checking the results together with
 * what is logged. The packs are built with numbers out of order, a duplicate and an empty pack, so
 * that the tests show how SetLevel and the lookups cope with them.
 */
#include "gameplay/content/packages_data.h"

#include "tests/support/stage_test.h"

using testing::ElementsAre;

namespace {

Package Pack(std::string id, std::initializer_list<int> levelNumbers) {
    Package pack{.ID = std::move(id)};
    for (const int number : levelNumbers) {
        // Levels end up sorted and a repeated number takes no second place: 5, 3, 4 puts level 3
        // at position 0, and 2, 1, 2 leaves two levels.
        pack.SetLevel({.LevelNumber = number});
    }
    return pack;
}

class PackagesDataTest : public testing::Test {
protected:
    const PackagesData Packs{{Pack("t", {2, 1, 2}), Pack("0", {5, 3, 4}), Pack("e", {}), Pack("1", {1})}};
    LogRecorder Logged;
};

TEST_F(PackagesDataTest, FindsALevelByPositionOrByNumber) {
    int pack = -1;
    int index = -1;
    EXPECT_EQ(Packs.Level("0", 0)->LevelNumber, 3);
    EXPECT_EQ(Packs.Level("0", 5, pack, index, true)->LevelNumber, 5);
    // Pack "0" is at position 1, and level 5 is third in it, at position 2.
    EXPECT_EQ(std::pair(pack, index), std::pair(1, 2));

    EXPECT_EQ(Packs.Level("0", 0, pack, index, true), nullptr);
    // A failed lookup does not leave the earlier 1 and 2 in place: both positions go to 0, so the
    // null result is what tells failure.
    EXPECT_EQ(std::pair(pack, index), std::pair(0, 0));
    EXPECT_EQ(Packs.Level("T", 0), nullptr);
    EXPECT_EQ(Packs.Level(4, 0), nullptr);
    EXPECT_THAT(Logged.Errors(),
                ElementsAre("No Level with number: 0", "No Package with name: T", "No Package with number: 4"));
}

TEST_F(PackagesDataTest, StepsAcrossThePacks) {
    EXPECT_EQ(Packs.NextPackageID("t"), "0");
    // An unknown pack is followed by the first one, while the last pack has no next.
    EXPECT_EQ(Packs.NextPackageID("unknown"), "t");
    EXPECT_EQ(Packs.NextPackageID("1"), std::nullopt);
    EXPECT_THAT(Logged.Lines(LogLevel::Info), ElementsAre("No Package with number: 4", "No next Package"));

    EXPECT_EQ(Packs.PreviousLevelID("0", 4, true), (LevelID{"0", 3}));
    EXPECT_EQ(Packs.PreviousLevelID("0", 3, true), (LevelID{"t", 2}));
    EXPECT_EQ(Packs.PreviousLevelID("t", 1, true).Number, -1);
    // An empty pack is not skipped to reach pack "0"; the number -1 says that there is no level
    // before.
    EXPECT_EQ(Packs.PreviousLevelID("1", 1, true).Number, -1) << "the pack before is empty";
    // Two levels in "t", three in "0", none in "e" and the first of "1" make 6. An unknown pack
    // adds nothing to the number given.
    EXPECT_EQ(Packs.TotalLevelCount("1", 1), 6);
    EXPECT_EQ(Packs.TotalLevelCount("unknown", 7), 7);
}

} // namespace
