#pragma once
// Searches the lines that a board can be drawn with, as a player draws them: from the start cell, a move at a time,
// tapping each cell that turns into every way it can lie as the line reaches it. For a level's designer it counts the
// ways to win and the ways that lead nowhere, and tells which kinds of cell the board could be won without.
//
//     const SolverReport report = LevelSolver().Solve(level.GridData);
//
// Work is counted in moves of the line, and a search stops at its limit: an open board has more lines than anyone
// could search.

#include "gameplay/content/grid_data.h"

#include <optional>

/// The kinds of cell that a designer tells apart, as the level sources draw them.
struct CellKind {
    std::string_view Sign;
    /// The types that stand for the kind.
    std::vector<NodeType> Types;

    bool IsOn(const GridData& grid) const;
};

/// In the order of the table in the level sources' README: "." "*" "$" "-" ">" "r" "(-)" "(r)" "+" "B" "W" "T" "D".
const std::vector<CellKind>& CellKinds();

struct SolverCounts {
    long long Wins = 0;
    /// Wins that collect every firefly and star.
    long long WinsWithAll = 0;
    /// The moves of the shortest and the longest win; 0 without one.
    int Shortest = 0;
    int Longest = 0;
    /// Moves that take a line that could still win to one that cannot: the wrong ways that a board tempts with.
    long long WrongTurns = 0;
    /// False when the search stopped at its limit: the counts are then those of the lines searched.
    bool Complete = true;

    long long WinsMissingOne() const { return Wins - WinsWithAll; }
};

/// A kind of cell on the board, and whether the board could be won without it.
struct KindCheck {
    /// As the level sources draw it, like "W" or "(r)"; "tap" for a win that turns nothing.
    std::string Sign;
    /// Empty when the search stopped at its limit before it knew.
    std::optional<bool> Needed;
};

struct SolverReport {
    SolverCounts Counts;
    /// In the order of the table in the level sources' README.
    std::vector<KindCheck> Kinds;
};

class LevelSolver {
public:
    static constexpr long long DEFAULT_LIMIT = 1'000'000;

    /// `limit` is the number of moves that one search may make.
    explicit LevelSolver(long long limit = DEFAULT_LIMIT) : m_Limit(limit) {}

    /// Every line from the start cell.
    SolverCounts Count(const GridData& grid) const;
    /// For each kind of cell on the board, whether the line could reach the end cell with every other objective
    /// satisfied were those cells holes; for turning cells also whether it can win with none of them tapped.
    std::vector<KindCheck> CheckKinds(const GridData& grid) const;
    SolverReport Solve(const GridData& grid) const { return {Count(grid), CheckKinds(grid)}; }

private:
    long long m_Limit;
};
