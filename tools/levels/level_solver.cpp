#include "tools/levels/level_solver.h"

#include "gameplay/rules/board.h"

using enum NodeType;

namespace {

template <class Range, class Value, class Projection = std::identity>
bool Contains(const Range& range, const Value& value, Projection projection = {}) {
    return std::ranges::find(range, value, projection) != std::ranges::end(range);
}

/// A depth-first search over the lines of one board, which it draws and takes back on a single Board.
class LineSearch {
public:
    /// With `end`, that cell is no end but a plain cell, and reaching it with every objective satisfied wins: so a
    /// board with no objectives left can still be won.
    LineSearch(const GridData& grid, long long limit, bool firstWin, std::optional<Int2> end = {})
        : m_Board(grid), m_Limit(limit), m_FirstWin(firstWin), m_End(end) {}

    SolverCounts Run() {
        Extend();
        return m_Counts;
    }

private:
    struct Move {
        Int2 Cell;
        /// Taps that turn the cell to suit the move, before it is made.
        int Taps = 0;
    };

    bool Turnable(Int2 cell) const {
        return m_Board.Contains(cell) && m_Board.At(cell).Rotatable && !m_Board.At(cell).IsConnected;
    }

    void Tap(Int2 cell, int taps) {
        for (int tap = 0; tap < taps; ++tap) {
            m_Board.Turn(cell);
        }
    }

    /// Every move from the tip, one for each way that an untouched turning neighbour can lie to let the line in.
    std::vector<Move> Moves() {
        std::vector<Move> moves;
        for (const Int2& cell : m_Board.Moves()) {
            if (!Turnable(cell)) {
                moves.push_back({cell});
            }
        }
        for (const Direction side : SIDES) {
            const Int2 cell = m_Board.Tip() + Offset(side);
            if (!Turnable(cell)) {
                continue;
            }
            std::vector<Directions> lies;
            for (int taps = 0; taps < std::ssize(SIDES); ++taps) {
                Directions lie = m_Board.At(cell).PointingDirections;
                std::ranges::sort(lie);
                if (m_Board.CanMoveTo(cell) && !Contains(lies, lie)) {
                    lies.push_back(std::move(lie));
                    moves.push_back({cell, taps});
                }
                m_Board.Turn(cell);
            }
        }
        return moves;
    }

    void Win(int moves) {
        SolverCounts& counts = m_Counts;
        counts.Shortest = counts.Wins == 0 ? moves : std::min(counts.Shortest, moves);
        counts.Longest = std::max(counts.Longest, moves);
        ++counts.Wins;
        counts.WinsWithAll += m_Board.Collected() == m_Board.Collectibles();
        m_Stopped = m_FirstWin;
    }

    void Extend() {
        const std::vector<Move> moves = Moves();
        if (moves.empty()) {
            ++m_Counts.DeadEnds;
        }
        for (const auto& [cell, taps] : moves) {
            if (m_Stopped) {
                return;
            }
            if (++m_Made > m_Limit) {
                m_Stopped = true;
                m_Counts.Complete = false;
                return;
            }
            const int drawn = static_cast<int>(m_Board.Line().size());
            if (cell == m_End) {
                // The step into an end cell needs every objective satisfied before it.
                if (m_Board.Unsatisfied() == 0) {
                    Win(drawn);
                }
                continue;
            }
            Tap(cell, taps);
            m_Board.MoveTo(cell);
            if (m_Board.IsWon()) {
                Win(drawn);
            } else {
                Extend();
            }
            m_Board.StepBack();
            Tap(cell, (std::ssize(SIDES) - taps) % std::ssize(SIDES));
        }
    }

    Board m_Board;
    long long m_Limit;
    bool m_FirstWin;
    std::optional<Int2> m_End;
    long long m_Made = 0;
    bool m_Stopped = false;
    SolverCounts m_Counts;
};

std::optional<bool> NeededFor(const SolverCounts& counts) {
    if (counts.Wins > 0) {
        return false;
    }
    return counts.Complete ? std::optional(true) : std::nullopt;
}

} // namespace

const std::vector<CellKind>& CellKinds() {
    static const std::vector<CellKind> kinds{
        {".", {Default}},
        {"*", {Firefly}},
        {"$", {Star}},
        {"-", {TwoArmStraight}},
        {">", {TwoArmStraightD}},
        {"r", {TwoArmElbow}},
        {"(-)", {TwoArmStraightR}},
        {"(r)", {TwoArmElbowR}},
        {"+", {FourArm}},
        {"B", {Blocker}},
        {"W", {Wifi}},
        {"T", {HTCTerminal, HTCEnd}},
        {"D", {DoubleLine}},
    };
    return kinds;
}

bool CellKind::IsOn(const GridData& grid) const {
    return std::ranges::any_of(grid.NodeData, [this](const NodeData& cell) { return Contains(Types, cell.Type); });
}

SolverCounts LevelSolver::Count(const GridData& grid) const {
    return LineSearch(grid, m_Limit, false).Run();
}

std::vector<KindCheck> LevelSolver::CheckKinds(const GridData& grid) const {
    std::vector<KindCheck> checks;
    for (const CellKind& kind : CellKinds()) {
        if (!kind.IsOn(grid)) {
            continue;
        }
        GridData without = grid;
        std::optional<Int2> endCell;
        for (NodeData& cell : without.NodeData) {
            if (Contains(kind.Types, cell.Type)) {
                cell.Type = Disabled;
            } else if (cell.Type == End) {
                cell.Type = Default;
                endCell = Int2(cell.Position[0], cell.Position[1]);
            }
        }
        checks.push_back({std::string(kind.Sign), NeededFor(LineSearch(without, m_Limit, true, endCell).Run())});
    }
    if (Contains(grid.NodeData, TwoArmStraightR, &NodeData::Type) ||
        Contains(grid.NodeData, TwoArmElbowR, &NodeData::Type)) {
        GridData untapped = grid;
        for (NodeData& cell : untapped.NodeData) {
            cell.Type = cell.Type == TwoArmStraightR ? TwoArmStraight
                        : cell.Type == TwoArmElbowR  ? TwoArmElbow
                                                     : cell.Type;
        }
        checks.push_back({"tap", NeededFor(LineSearch(untapped, m_Limit, true).Run())});
    }
    return checks;
}
