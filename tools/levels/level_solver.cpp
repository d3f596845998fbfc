#include "tools/levels/level_solver.h"

#include "gameplay/rules/board.h"

#include <limits>

using enum NodeType;

namespace {

template <class Range, class Value, class Projection = std::identity>
bool Contains(const Range& range, const Value& value, Projection projection = {}) {
    return std::ranges::find(range, value, projection) != std::ranges::end(range);
}

/// A depth-first search over the lines of one board, which it draws and takes back on a single Board. It gives up
/// on a line at once when some objective or the end can no longer be reached.
class LineSearch {
public:
    /// With `end`, that cell is no end but a plain cell, and reaching it with every objective satisfied wins: so a
    /// board with no objectives left can still be won.
    LineSearch(const GridData& grid, long long limit, bool firstWin, const std::optional<Int2>& end = {})
        : m_Board(grid),
          m_Size(grid.GridWidth, grid.GridHeight),
          m_Limit(limit),
          m_FirstWin(firstWin),
          m_End(end),
          m_Leaps(grid.NodeData.size()),
          m_Reached(grid.NodeData.size()) {
        for (const NodeData& from : grid.NodeData) {
            const Int2 cell(from.Position[0], from.Position[1]);
            const CellState& state = m_Board.At(cell);
            if (state.GuardsEnd() || state.Kind == End || cell == m_End) {
                m_Targets.push_back(cell);
            }
            for (const NodeData& to : grid.NodeData) {
                const Int2 other(to.Position[0], to.Position[1]);
                if (other != cell && m_Board.Contains(other) && MayLeap(state, m_Board.At(other))) {
                    m_Leaps[Index(cell)].push_back(other);
                }
            }
        }
        MeasureDistances();
    }

    SolverCounts Run() {
        if (CanReachAll()) {
            Extend();
        }
        return m_Counts;
    }

private:
    struct Move {
        Int2 Cell;
        /// Taps that turn the cell to suit the move, before it is made.
        int Taps = 0;
    };

    int Index(Int2 cell) const { return cell.x * m_Size.y + cell.y; }

    bool Turnable(Int2 cell) const {
        return m_Board.Contains(cell) && m_Board.At(cell).Rotatable && !m_Board.At(cell).IsConnected;
    }

    void Tap(Int2 cell, int taps) {
        for (int tap = 0; tap < taps; ++tap) {
            m_Board.Turn(cell);
        }
    }

    static constexpr std::size_t ENTRY = 0;
    static constexpr std::size_t EXIT = 1;

    /// Whether the line could ever step into (ENTRY) or out of (EXIT) a cell by a side: what its kind forbids for good.
    static bool MayPass(const CellState& cell, Direction side, std::size_t way) {
        switch (cell.Kind) {
        case TwoArmStraight:
        case TwoArmElbow:
        case FourArm:
            if (cell.Rotatable) {
                return true;
            }
            return cell.Directional ? cell.PointingDirections.size() > way && cell.PointingDirections[way] == side
                                    : Holds(cell.PointingDirections, side);
        case Disabled:
        case Start:
        case HTCEnd:
            return way == EXIT;
        case HTCTerminal:
        case End:
            return way == ENTRY;
        default:
            return true;
        }
    }

    /// Whether every unsatisfied objective and the end can be reached from the tip, by sides that the line has not
    /// run through and that the cells' kinds allow, and by every teleport and jump. What changes as the line goes is
    /// taken to allow it, so a line that fails this cannot win.
    bool CanReachAll() {
        ++m_Round;
        std::vector<Int2>& queue = m_Queue;
        queue.assign(1, m_Board.Tip());
        m_Reached[Index(m_Board.Tip())] = m_Round;
        const auto reach = [&](Int2 cell) {
            if (m_Reached[Index(cell)] != m_Round && m_Board.At(cell).Kind != Disabled &&
                m_Board.At(cell).Kind != Start) {
                m_Reached[Index(cell)] = m_Round;
                queue.push_back(cell);
            }
        };
        for (std::size_t next = 0; next < queue.size(); ++next) {
            const Int2 cell = queue[next];
            const CellState& state = m_Board.At(cell);
            if (state.Kind == End || cell == m_End) {
                continue;
            }
            for (const Direction side : SIDES) {
                const Int2 neighbour = cell + Offset(side);
                if (!Holds(state.NavDirections, side) || !m_Board.Contains(neighbour) || !MayPass(state, side, EXIT) ||
                    !MayPass(m_Board.At(neighbour), Rotator::Opposite(side), ENTRY)) {
                    continue;
                }
                const bool twice = state.Kind == DoubleLine && m_Board.At(neighbour).Kind == DoubleLine;
                if (twice || !state.HasUsed(side)) {
                    reach(neighbour);
                }
            }
            std::ranges::for_each(m_Leaps[Index(cell)], reach);
        }
        return std::ranges::all_of(m_Targets, [this](Int2 cell) {
            return m_Reached[Index(cell)] == m_Round || (m_Board.At(cell).GuardsEnd() && m_Board.IsSatisfied(cell));
        });
    }

    /// Between every two cells, in moves of a line that may use any side twice; "far" where there is no way.
    void MeasureDistances() {
        const int cells = static_cast<int>(m_Reached.size());
        m_Distances.assign(static_cast<std::size_t>(cells) * cells, std::numeric_limits<int>::max());
        for (int x = 0; x < m_Size.x; ++x) {
            for (int y = 0; y < m_Size.y; ++y) {
                int* distance = &m_Distances[Index({x, y}) * cells];
                std::vector<Int2> queue{{x, y}};
                distance[Index({x, y})] = 0;
                for (std::size_t next = 0; next < queue.size(); ++next) {
                    const Int2 cell = queue[next];
                    std::vector<Int2> onward = m_Leaps[Index(cell)];
                    for (const Direction side : m_Board.At(cell).NavDirections) {
                        onward.push_back(cell + Offset(side));
                    }
                    for (const Int2& to : onward) {
                        if (m_Board.Contains(to) && distance[Index(to)] == std::numeric_limits<int>::max()) {
                            distance[Index(to)] = distance[Index(cell)] + 1;
                            queue.push_back(to);
                        }
                    }
                }
            }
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
        // Towards the nearest objective still to satisfy first, or the end once there is none, and into the cell with
        // the fewest ways on: most often where a line has to go, so that a win comes sooner.
        std::vector<int> goals;
        for (const Int2& target : m_Targets) {
            const CellState& cell = m_Board.At(target);
            if (cell.GuardsEnd() ? !m_Board.IsSatisfied(target) : m_Board.Unsatisfied() == 0) {
                goals.push_back(Index(target));
            }
        }
        const auto order = [&](const Move& move) {
            const int from = Index(move.Cell);
            int distance = std::numeric_limits<int>::max();
            for (const int goal : goals) {
                distance = std::min(distance, m_Distances[from * std::ssize(m_Reached) + goal]);
            }
            const CellState& cell = m_Board.At(move.Cell);
            return std::pair(distance, std::ranges::count_if(cell.NavDirections,
                                                             [&](Direction side) { return !cell.HasUsed(side); }));
        };
        std::ranges::stable_sort(moves, {}, order);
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

    /// Whether the line can still win, as far as the search went.
    bool Extend() {
        const int drawn = static_cast<int>(m_Board.Line().size());
        int lost = 0;
        bool won = false;
        for (const auto& [cell, taps] : Moves()) {
            if (m_Stopped || ++m_Made > m_Limit) {
                m_Counts.Complete = m_Counts.Complete && m_Stopped;
                m_Stopped = true;
                return true;
            }
            bool wins = false;
            if (cell == m_End) {
                // The step into an end cell needs every objective satisfied before it.
                wins = m_Board.Unsatisfied() == 0;
                if (wins) {
                    Win(drawn);
                }
            } else {
                Tap(cell, taps);
                m_Board.MoveTo(cell);
                if (m_Board.IsWon()) {
                    Win(drawn);
                    wins = true;
                } else {
                    wins = CanReachAll() && Extend();
                }
                m_Board.StepBack();
                Tap(cell, (std::ssize(SIDES) - taps) % std::ssize(SIDES));
            }
            won = won || wins;
            lost += !wins;
        }
        if (won) {
            m_Counts.WrongTurns += lost;
        }
        return won;
    }

    Board m_Board;
    Int2 m_Size;
    long long m_Limit;
    bool m_FirstWin;
    std::optional<Int2> m_End;
    /// The objectives and the end.
    std::vector<Int2> m_Targets;
    /// Where a teleport or a jump from each cell may go.
    std::vector<std::vector<Int2>> m_Leaps;
    /// The round of the last search that reached each cell.
    std::vector<int> m_Reached;
    int m_Round = 0;
    /// From each cell to each other, by index.
    std::vector<int> m_Distances;
    std::vector<Int2> m_Queue;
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
    if (std::ranges::any_of(grid.NodeData, [](const NodeData& cell) { return KindOf(cell.Type).Rotatable; })) {
        GridData untapped = grid;
        for (NodeData& cell : untapped.NodeData) {
            if (KindOf(cell.Type).Rotatable) {
                cell.Type = KindOf(cell.Type).Family;
            }
        }
        checks.push_back({"tap", NeededFor(LineSearch(untapped, m_Limit, true).Run())});
    }
    return checks;
}
