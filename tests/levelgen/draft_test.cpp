/*
 * Checks the level generator from a single cell up to boards that are played with the pointer. A
 * Draft is built from a Recipe, Attempt tries one seed and says whether it worked, and Export
 * gives the level. BoardFaults and SolutionFault look at the form of a board and its solution,
 * while WhyUnplayable also replays the solution by the rules of play. The last test holds that
 * verdict against real play.
 */
#include "gameplay/rules/board.h"
#include "levelgen/generator/batch.h"
#include "levelgen/generator/regions.h"
#include "levelgen/validator/playability.h"
#include "tests/player/board_test.h"
#include "tools/levels/level_source.h"

#include <thread>

using namespace Orvane::LevelGenerator;
using enum NodeType;
using testing::ElementsAre;
using testing::Optional;

namespace {

Recipe EveryMechanic(int pathFill) {
    return {{pathFill, 40, 0.8f},
            {.IterationsCap = 400,
             .MinContourSize = 4,
             .MaxContourSize = 12,
             .MechanicsToUse = {NODE_TYPES.begin(), NODE_TYPES.end()}}};
}

// Leaves the draft holding the attempt that worked, which is why callers can export at once and
// ignore the seed. It does not return if no seed works, so the recipe must be one that can
// succeed.
int FirstGoodSeed(Draft& draft) {
    int seed = 1;
    while (!draft.Attempt(seed)) {
        ++seed;
    }
    return seed;
}

TEST(EditorCell, TurnsToATargetAndMindsTheOrderOnlyWhenOneWay) {
    using enum Direction;
    const struct {
        NodeType Type;
        Directions Target;
        int Turns;
        Directions Result;
    } cases[] = {
        {TwoArmStraight, {Right, Left}, 0, {Left, Right}}, {TwoArmStraightD, {Right, Left}, 2, {Right, Left}},
        {TwoArmElbow, {Up, Right}, 2, {Right, Up}},        {Blocker, {Down}, 3, {Down}},
        {TwoArmElbow, {Up, Down}, 0, {Left, Down}},
    };
    // Each cell starts one turn round, so a result of 0 turns was reached and not just left. The
    // plain straight accepts Left, Right for Right, Left, but the D kind needs the order as given.
    // An elbow can never point up and down: the call returns false and the cell ends at 0 turns.
    for (const auto& [type, target, turns, result] : cases) {
        Cell cell{.Type = type, .Turns = 1};
        EXPECT_EQ(cell.RotateToPointingDirection(target), std::ranges::is_permutation(target, result));
        EXPECT_EQ(cell.Turns, turns) << ToString(type);
        EXPECT_EQ(cell.PointingDirections, result) << ToString(type);
    }
}

TEST(Drafts, DependOnNeitherEarlierAttemptsNorOtherThreads) {
    const auto levels = [](bool reuse) {
        std::vector<GameplayData> made;
        Draft used(EveryMechanic(30));
        for (int seed = 1; seed <= 150; ++seed) {
            Draft fresh(EveryMechanic(30));
            // A seed that works in one run and fails in the other also shows up, because the two
            // lists then differ.
            if (Draft& draft = reuse ? used : fresh; draft.Attempt(seed)) {
                made.push_back(draft.Export());
            }
        }
        return made;
    };
    std::vector<GameplayData> elsewhere;
    // One draft is used for all seeds on the other thread while this thread makes a new one for
    // each, so state left over from an attempt or shared between threads would make the lists
    // differ.
    std::thread other([&] { elsewhere = levels(true); });
    const std::vector<GameplayData> here = levels(false);
    // The other thread writes to elsewhere, so it must have ended before the lists are compared.
    other.join();
    EXPECT_FALSE(here.empty());
    EXPECT_TRUE(here == elsewhere);
}

TEST(Drafts, FailWithoutHangingOnARecipeBeyondItsLimits) {
    const std::function<void(Recipe&)> spoilers[] = {
        [](Recipe& recipe) { recipe.Difficulty.NodeFillAmount = 0; },
        [](Recipe& recipe) { recipe.Difficulty.NodeFillAmount = 300; },
        [](Recipe& recipe) { recipe.Difficulty.PathFillAmount = 0; },
        [](Recipe& recipe) { recipe.Difficulty.PathFillAmount = INT_MAX; },
        [](Recipe& recipe) { recipe.Parameters.IterationsCap = 0; },
        // Teleports, until every cell is reserved.
        [](Recipe& recipe) {
            recipe.Difficulty.PathFillAmount = 140;
            recipe.Parameters = {.IterationsCap = 4000, .TeleporterEdgeCap = 500, .MechanicsToUse = {Wifi}};
        },
    };
    for (const auto& spoil : spoilers) {
        Recipe recipe = EveryMechanic(22);
        spoil(recipe);
        Draft draft(recipe);
        for (int seed = 1; seed <= 10; ++seed) {
            // The distance from the start of the array tells which spoiler was at work.
            EXPECT_FALSE(draft.Attempt(seed)) << &spoil - spoilers << ", " << seed;
        }
    }
}

TEST(Drafts, TakeTheirGroupsFromTheBackdrop) {
    GameplayData backdrop{.GridData = GridData(Draft::WIDTH, Draft::HEIGHT)};
    backdrop.GridData.GetNodeData(2, 9).WifiIndex = 3;
    Recipe recipe = EveryMechanic(22);
    // The recipe holds only a pointer, so the backdrop has to outlive the draft.
    recipe.Backdrop = &backdrop;
    Draft draft(recipe);
    FirstGoodSeed(draft);
    EXPECT_EQ(draft.Export().GridData.GetNodeData(2, 9).WifiIndex, 3);
}

TEST(DraftRegions, CoverTheHolesAndOpenTrailsThatTouchNothingElse) {
    Draft draft(EveryMechanic(22));
    FirstGoodSeed(draft);
    const GameplayData before = draft.Export();
    Regions regions(draft);
    regions.DetectContoursInPath();
    const int holes = CountCells(before.GridData, Disabled);
    // Every cell that is not a hole belongs to no region, so the regions cover the holes and
    // nothing else.
    EXPECT_EQ(regions.GetContourSize(Regions::NO_REGION), Draft::WIDTH * Draft::HEIGHT - holes);

    for (int tries = 0; tries < 50; ++tries) {
        // The IDs run from 0 to one above the counter, so numbers that may belong to no region are
        // tried as well.
        regions.TryDrawPathInContour(tries % (regions.ContourIDCounter + 2));
    }
    const GameplayData after = draft.Export();
    const int opened = holes - CountCells(after.GridData, Disabled);
    EXPECT_GT(opened, 0);
    // Each opened hole has to become a Default cell. If a trail had changed a cell of the path to
    // Default, this count would be too high.
    EXPECT_EQ(CountCells(after.GridData, Default), CountCells(before.GridData, Default) + opened);
    EXPECT_EQ(after.GuideData, before.GuideData);
}

TEST(Playability, NamesWhatABoardLacks) {
    const auto faults = [](std::string_view row) {
        // Levels are numbered from 0 in the call and from 1 in the messages, so 4 is reported as
        // level 5.
        return BoardFaults(4, ParseLevel(fmt::format("board  0   1   2   3   4\n    0  {0}", row)).GridData);
    };
    const std::string odd = "Error: Odd number of Wifi nodes detected in level 5";
    // Three teleports share a group, and the fault is named once for each of them.
    EXPECT_THAT(faults("S   W0  W0  W0  E"), ElementsAre(odd, odd, odd));
    EXPECT_THAT(faults("S   T0  E"), ElementsAre("Error: HTCEnd node not found in level 5"));
    EXPECT_THAT(faults("H0"), ElementsAre("Error: HTCTerminal node not found in level 5",
                                          "There's no start node in level 5", "There's no end node in level 5"));
    EXPECT_THAT(faults("S   T0  H0  E"), testing::IsEmpty());
}

TEST(Playability, NamesTheFirstWrongStepOfASolution) {
    const Path dot{1, 2, Default};
    const std::pair<std::vector<Path>, std::optional<std::string>> cases[] = {
        {{{0, 0, Start}, dot, dot, {3, 3, End}}, std::nullopt},
        {{{0, 0, Start}, {0, 1, Start}}, "Solution contains more than one Start NodeType in 1"},
        {{{0, 0, End}, {0, 1, End}}, "Solution contains more than one End NodeType in 1"},
        {{dot, {5, 6, Disabled}}, "Solution contains Disabled NodeType at 5,6 in 1"},
        {{{4, 5, Blocker}, {4, 5, Blocker}}, "Solution crosses NodeType Blocker more than once at 4,5 in 1"},
        {{dot, dot, dot}, "Solution crosses NodeType Default more than twice at 1,2 in 1"},
    };
    // A Default cell may be crossed twice, as in the first case, but the third crossing is a
    // fault. A case without a message stands for a solution with nothing wrong.
    for (const auto& [solution, fault] : cases) {
        EXPECT_EQ(SolutionFault(0, solution), fault);
    }
}

TEST(Playability, RefusesWhatOnlyTheRulesOfPlayCatch) {
    // The third move goes back from 2,0 to 1,0 along the line just drawn, which the rules refuse.
    const char* const stepsStraightBack = R"(
        board  0   1   2
            1      E
            0  S   D0  D0
        solution R2 L U)";
    const char* const noObjective = R"(
        board  0   1   2
            0  S   $   E
        solution R2)";
    for (const char* drawing : {stepsStraightBack, noObjective}) {
        EXPECT_THAT(WhyUnplayable(0, ParseLevel(drawing)), Optional(testing::HasSubstr("does not win"))) << drawing;
    }
}

using GeneratedBoards = BoardTest;

TEST_F(GeneratedBoards, AreWonByPointerExactlyWhenTheyAreCalledPlayable) {
    constexpr int EACH_WAY = 5;
    std::array<Draft, 2> drafts{Draft(RecipeOf("1", 30)), Draft(RecipeOf("1", 2000))};
    std::map<bool, int> played;
    for (int seed = 1; played[true] < EACH_WAY || played[false] < EACH_WAY; ++seed) {
        // Odd seeds go to the second draft and even seeds to the first, so that two different
        // recipes feed the search.
        Draft& draft = drafts[seed % drafts.size()];
        if (!draft.Attempt(seed)) {
            continue;
        }
        const GameplayData level = draft.Export();
        const bool playable = !WhyUnplayable(0, level);
        const bool wellFormed = BoardFaults(0, level.GridData).empty() && !SolutionFault(0, level.GuideData.Solution);
        // The order matters: a malformed level is passed over before the counter is touched. Once
        // five of a kind have been played, further ones still raise the counter but are skipped.
        if (!wellFormed || played[playable]++ >= EACH_WAY) {
            continue;
        }
        Board.Show(level);
        Board.WaitForBoard();
        if (playable) {
            EXPECT_NO_THROW(Board.Solve()) << "seed " << seed;
        } else {
            EXPECT_THROW(Board.Solve(), std::runtime_error) << "seed " << seed;
            // Solve has thrown part of the way through, so the pointer is let go before the next
            // board.
            Board.Release();
        }
        Gameplay().Finish();
    }
}

} // namespace
