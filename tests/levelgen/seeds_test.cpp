/*
 * Pins the random numbers, the difficulty curves and the reading of seed lists to exact values.
 * The generator is static state that Initialize resets, so the tests seed it before they draw, and
 * the order of their draws decides what they see.
 */
#include "levelgen/generator/tuning.h"
#include "levelgen/seeds/random_generator.h"
#include "levelgen/seeds/seeder.h"
#include "tests/levelgen/own_content.h"
#include "tests/support/stage_test.h"

using namespace Orvane::LevelGenerator;
using testing::ElementsAre;

namespace {

std::array<int, 3> FirstSamples(int seed) {
    RandomGenerator::Initialize(seed);
    // A braced list is evaluated from left to right, so the samples stand in the order they were
    // drawn.
    return {RandomGenerator::GetInt(), RandomGenerator::GetInt(), RandomGenerator::GetInt()};
}

TEST(RandomSource, GivesTheSameNumbersEverywhere) {
    EXPECT_THAT(FirstSamples(0), ElementsAre(1559595546, 1755192844, 1649316166));
    EXPECT_THAT(FirstSamples(1), ElementsAre(534011718, 237820880, 1002897798));
    EXPECT_THAT(FirstSamples(2000000000), ElementsAre(224431583, 2141996799, 1553033465)) << "wraps at 32 bits";
    EXPECT_EQ(FirstSamples(-7), FirstSamples(7));
    EXPECT_EQ(FirstSamples(INT_MIN), FirstSamples(INT_MAX));

    RandomGenerator::Initialize(12345);
    for (const int expected : {0, 0, 5, 3, 5}) {
        EXPECT_EQ(RandomGenerator::GetInt(0, 7), expected);
    }
}

TEST(RandomSource, SpendsASampleOnAnEmptyRangeAndNoneOnAWrongOne) {
    RandomGenerator::Initialize(1);
    EXPECT_EQ(RandomGenerator::GetInt(4, 4), 4);
    EXPECT_THROW(RandomGenerator::GetInt(1, 0), std::out_of_range);
    // This is the second sample of seed 1. The empty range above used up the first, 534011718, and
    // the range that threw used none.
    EXPECT_EQ(RandomGenerator::GetInt(), 237820880);
    EXPECT_EQ(RandomGenerator::GetInt(INT_MIN, INT_MAX), -141688052);
}

TEST(DifficultyCurves, TruncateTheFillsAndStayLevelPastTheirKeys) {
    const DifficultyConfig curves{{{0, 30}, {100, 40}}, {{0, 40.5f}}, {{0, 1}, {100, 0.5f}}};
    // Between the keys the fill is 30 + 0.99 * 10 = 39.9, which is cut to 39 and not rounded.
    EXPECT_EQ(curves.GetPathFill(99), 39);
    EXPECT_EQ(curves.GetPathFill(9000), 40);
    EXPECT_EQ(curves.GetNodeFill(7), 40);
    EXPECT_EQ(curves.GetStraightLineProbability(50), 0.75f);
}

TEST(SeedLists, AreReadLineByLineAndReportWhatIsMalformed) {
    const OwnContent content;
    content.Write("assets/Seeds/Seed.txt", "7,12345\nx, +8 ,y\r\n\n3,0\n4,-9\nno comma\n6,12x\n7,2147483648\n");
    Stage stage(content.Options());

    // A row's place gives its level, and the number before the comma does not count. The blank row
    // and "3,0" both give 0 without complaint, while the last three rows give 0 and are reported.
    const std::vector expected{12345, 8, 0, 0, -9, 0, 0, 0};
    for (int level = 0; level < std::ssize(expected); ++level) {
        stage.Logged.Clear();
        EXPECT_EQ(Seeder::GetFromFile(level, ""), expected[level]) << level;
        EXPECT_EQ(stage.Logged.Has("malformed"), level >= 5) << level;
    }
    EXPECT_EQ(Seeder::GetAll("Seed.txt"), expected);
    // The count exceeds the eight seeds by two: one for the \r\n taken as two breaks, and one for
    // the empty line after the last break.
    EXPECT_EQ(Seeder::GetLineCount("Seed"), 10) << "a carriage return is a break of its own";

    stage.Logged.Clear();
    for (const int outside : {-1, 8, 9, INT_MAX}) {
        // A level outside the list is no error, unlike the missing file below.
        EXPECT_EQ(Seeder::GetFromFile(outside, "Seed"), Seeder::NO_SEED);
    }
    EXPECT_THAT(stage.Logged.Errors(), testing::IsEmpty());
    EXPECT_EQ(Seeder::GetFromFile(0, "Other"), Seeder::NO_SEED);
    EXPECT_THAT(stage.Logged.Errors(), ElementsAre(testing::HasSubstr("Seeds/Other")));
}

} // namespace
