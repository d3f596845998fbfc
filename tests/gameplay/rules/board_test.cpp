/*
 * Checks the rules of drawing a line by playing move strings on boards sketched as text. Play
 * joins a sketch and its moves into one level, which is parsed and then drawn by PlaySolution, and
 * Expect compares how far each of several tries gets on the same sketch. One case steps a Board
 * directly, because it changes a cell's type after parsing.
 */
#include "gameplay/rules/board.h"

#include "tools/levels/level_source.h"

#include <gmock/gmock.h>

namespace {

Verdict Play(std::string_view board, std::string_view moves) {
    const GameplayData level = ParseLevel(fmt::format("{0}\nsolution {1}", board, moves));
    return PlaySolution(level.GridData, level.GuideData.Solution);
}

constexpr int WINS = -1;

struct Try {
    const char* Moves;
    /// How many moves are made before one is refused.
    int Made;
};

void Expect(std::string_view board, std::initializer_list<Try> tries) {
    for (const Try& attempt : tries) {
        const Verdict verdict = Play(board, attempt.Moves);
        // StepsDrawn counts the start as well, so one is taken off: a line refused at once has
        // drawn 1 step and made 0 moves.
        EXPECT_EQ(verdict.Won ? WINS : verdict.StepsDrawn - 1, attempt.Made) << board << "\n" << attempt.Moves;
    }
}

TEST(Rules, ArmsPassTheLineOnlyAlongThemselves) {
    // J joins left and up: "U R3" enters it with its third move and cannot go straight on, so 3
    // moves are made.
    Expect(R"(
        board  0   1   2   3
            2      .   .   E
            1  .   >   J   .
            0  S   .   .   .)",
           {{"U R2 U R", WINS}, {"R U", 1}, {"U R U", 2}, {"U R3", 3}});
    Expect(R"(
        board  0   1   2   3
            0  S   <   .   E)",
           {{"R3", 0}});
}

TEST(Rules, TheEndOpensOnlyOnceEveryObjectiveHasBeenSatisfied) {
    Expect(R"(
        board  0   1   2
            1  .   -   .
            0  S   .   E)",
           {{"R2", 1}, {"U R2 D", WINS}});
    // The straight touches the end here: the line gets into it, yet the end stays shut. On the
    // next board there is no objective at all, and the end stays shut too.
    Expect("board 0 1 2\n0     S - E", {{"R2", 1}});
    Expect("board 0 1 2\n0     S . E", {{"R2", 1}});
}

TEST(Rules, TheLineCrossesItselfButNeverRetracesOrPassesWallsAndHoles) {
    Expect(R"(
        board  0   1   2   3
            2      .   .   .
            1  S   +   . # .
            0      .   E)",
           {{"R2 U L D2 R", WINS}, {"R D R", 2}, {"R2 L", 2}, {"R2 U L D R", 5}, {"R3", 2}, {"U", 0}, {"R L", 1}});

    // A number that names no kind is a hole, as on the board on screen: the line cannot enter it, and it is no
    // objective that keeps the end shut.
    GameplayData level = ParseLevel(R"(
        board  0   1   2
            1  .   -   .
            0  S   .   E)");
    level.GridData.GetNodeData(1, 0).Type = static_cast<NodeType>(2);
    Board board(level.GridData);
    // The refused step leaves the line at the start, so the four moves below can be drawn on the
    // same board.
    EXPECT_FALSE(board.Step(Direction::Right));
    EXPECT_EQ(board.Lock().Guards, 1);
    for (const Direction move : {Direction::Up, Direction::Right, Direction::Right, Direction::Down}) {
        EXPECT_TRUE(board.Step(move)) << static_cast<int>(move);
    }
    EXPECT_TRUE(board.IsWon());
}

TEST(Rules, ABlockerOpensFromWithin) {
    // The arrowed side opens once the line has been inside. "U2 R D" is refused there, but the
    // last try enters from below, leaves to the left, and its sixth move comes down through that
    // side.
    Expect(R"(
        board  0   1   2
            2  .   .   E
            1  .   B^  .
            0  S   .   .)",
           {{"U R U R", WINS}, {"U2 R D", 3}, {"U R2 U", 3}, {"R U R U", 3}, {"R U L U R D R U", WINS}});
}

TEST(Rules, TeleportsAndJumpsAreTheOnlyWayThroughTheirCells) {
    Expect(R"(
        board  0   1   2   3
            1  .   W1  .   E
            0  S   W1  .   .)",
           {{"R 1,1 R2", WINS}, {"U R 1,0 R2 U", WINS}, {"R2", 1}, {"R 1,1 L D", 3}, {"R 3,0", 1}});
    Expect(R"(
        board  0   1   2   3   4
            1  .   .   H1  .   E
            0  S   T1  .   H2  T2)",
           {{"R 2,1 R", 3}, {"R2", 1}, {"U R2", 2}, {"R 3,0", 1}});
}

TEST(Rules, ADoubleLineIsJoinedTwiceAroundALoopAndNoMore) {
    // In the last try moves 2 and 6 join the pair. Move 9 is back in the left cell, and the tenth
    // would join them a third time.
    Expect(R"(
        board  0   1   2   3
            2      .   .
            1  S   D1  D1  E
            0      .   .)",
           {{"R2 U L D R2", WINS}, {"R3", 2}, {"R2 L", 2}, {"R2 U L D R D L U R", 9}});
}

TEST(Rules, ASolutionTurnsWhatTurnsAndCountsWhatItCollects) {
    constexpr std::string_view BOARD = R"(
        board  0   1   2   3
            1  $   *   .   E
            0  S  (|) (r)  *)";
    const Verdict verdict = Play(BOARD, "R2 U R");
    EXPECT_TRUE(verdict.Won);
    EXPECT_EQ(verdict.Collected, 0);
    EXPECT_EQ(verdict.Collectibles, 3);
    EXPECT_EQ(Play(BOARD, "U R2").Collected, 2);
    EXPECT_FALSE(Play(BOARD, "R3").Won) << "an elbow cannot be turned straight";
    EXPECT_FALSE(PlaySolution({}, {}).Won);
}

} // namespace
