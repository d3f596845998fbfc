/*
 * Solves small drawn boards and checks the solver's counts, its verdict on which kinds a win
 * needs, and its stop at a limit.
 */
#include "tools/levels/level_solver.h"
#include "tools/levels/level_source.h"

#include <gmock/gmock.h>

namespace {

std::optional<bool> Needs(const GridData& grid, std::string_view sign) {
    const std::vector<KindCheck> kinds = LevelSolver().CheckKinds(grid);
    const auto kind = std::ranges::find(kinds, sign, &KindCheck::Sign);
    EXPECT_NE(kind, kinds.end()) << sign;
    // EXPECT_NE does not end the function, so a missing sign must return before the end iterator
    // is read. The nullopt equals neither true nor false, so the caller's check fails too.
    return kind == kinds.end() ? std::nullopt : kind->Needed;
}

TEST(LevelSolver, TurnsACellToLetTheLineThrough) {
    // Only a tap lets the line through the turning straight; from above, it leads nowhere.
    const GridData grid = ParseLevel(R"(board  0   1   2
    1  .   .   E
    0  S  (|)  .)")
                              .GridData;
    const SolverCounts counts = LevelSolver().Count(grid);
    EXPECT_EQ(counts.Wins, 1);
    EXPECT_EQ(counts.WinsWithAll, 1);
    // S at 0,0 goes to 1,0, on to 2,0 and up to E at 2,1: three moves.
    EXPECT_EQ(counts.Shortest, 3);
    EXPECT_EQ(counts.Longest, 3);
    EXPECT_EQ(counts.WrongTurns, 1);
    EXPECT_TRUE(counts.Complete);
    EXPECT_EQ(Needs(grid, "tap"), true);
}

TEST(LevelSolver, FindsAShortCutPastTheTeleport) {
    // The top row walks to the end without the teleport, unless a wall cuts it off.
    constexpr std::string_view BOARD = R"(board  0   1   2   3
    1  .   *   .   E
    0  S   W1  .   W1)";
    const GridData open = ParseLevel(BOARD).GridData;
    EXPECT_EQ(Needs(open, "W"), false);
    EXPECT_EQ(Needs(open, "*"), false);

    std::string walled(BOARD);
    // Five characters replace five, so each cell stays under its column number.
    walled.replace(walled.find(".   E"), 5, ". # E");
    EXPECT_EQ(Needs(ParseLevel(walled).GridData, "W"), true);

    const SolverCounts counts = LevelSolver().Count(open);
    EXPECT_GT(counts.Wins, counts.WinsWithAll);
    EXPECT_GT(counts.WinsWithAll, 0);
    // Right to W1, the jump to 3,0 and up to E make three moves; the top row takes four.
    EXPECT_EQ(counts.Shortest, 3);
}

TEST(LevelSolver, StopsAtItsLimit) {
    const GridData grid = ParseLevel(R"(board  0   1   2   3
    3  .   .   .   E
    2  .   .   .   .
    1  .   .   -   .
    0  S   .   .   .)")
                              .GridData;
    EXPECT_TRUE(LevelSolver().Count(grid).Complete);
    const SolverCounts stopped = LevelSolver(20).Count(grid);
    EXPECT_FALSE(stopped.Complete);
    EXPECT_EQ(Needs(grid, "-"), false);
}

} // namespace
