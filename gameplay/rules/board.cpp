/*
 * The line is a list of cells, and each cell keeps the sides that the line has used. A move adds
 * one side to the cell it leaves and one to the cell it enters, stepping back removes those two,
 * and both then work out the lock of the end cells afresh. PlaySolution draws a stored path on a
 * new board in this way, turning cells just before the line enters them.
 */
#include "gameplay/rules/board.h"

#include <stdexcept>

Board::Board(const GridData& grid) : m_Size(grid.GridWidth, grid.GridHeight) {
    m_Cells.reserve(grid.NodeData.size());
    // The order of these loops must match Index, which is x * height + y: on a board 3 high, cell
    // (2, 1) is the eighth added and has index 7.
    for (int x = 0; x < m_Size.x; ++x) {
        for (int y = 0; y < m_Size.y; ++y) {
            const NodeData& data = grid.GetNodeData(x, y);
            CellState& cell = m_Cells.emplace_back(CellState::Of(data.Type));
            cell.Load(data);
            if (cell.Kind == NodeType::Start) {
                // The assignment replaces the line, so with several start cells the last one
                // scanned is used.
                m_Line = {{x, y}};
            } else if (cell.Kind == NodeType::End) {
                m_Ends.emplace_back(x, y);
            } else if (cell.GuardsEnd()) {
                m_Guards.emplace_back(x, y);
            } else if (cell.IsCollectible()) {
                m_Collectibles.emplace_back(x, y);
            }
        }
    }
    if (m_Line.empty()) {
        throw std::invalid_argument("the board has no start cell");
    }
}

bool Board::MoveTo(Int2 cell) {
    // A leap is tried first, with None as its direction; a step is tried only if the leap is
    // refused.
    return MoveTo(cell, Direction::None) || MoveTo(cell, DirectionBetween(Tip(), cell));
}

bool Board::MoveTo(Int2 cell, Direction direction) {
    if (!(direction == Direction::None ? CanLeap(cell) : CanStep(direction))) {
        return false;
    }
    // A step to the right uses the left side of the new cell and the right side of the old one.
    // Both are recorded before the push, after which Tip() would be the new cell.
    Cell(cell).Use(Rotator::Opposite(direction));
    Cell(Tip()).Use(direction);
    m_Line.push_back(cell);
    UpdateLock();
    return true;
}

bool Board::CanMoveTo(Int2 cell) const {
    return CanLeap(cell) || CanStep(DirectionBetween(Tip(), cell));
}

std::vector<Int2> Board::Moves() const {
    std::vector<Int2> moves;
    std::ranges::copy_if(m_Guards, std::back_inserter(moves), [this](Int2 cell) { return CanLeap(cell); });
    for (const Direction side : SIDES) {
        // A neighbour that can also be reached by a leap is already in the list, so it is left out
        // here.
        if (const Int2 neighbour = Tip() + Offset(side); CanStep(side) && !CanLeap(neighbour)) {
            moves.push_back(neighbour);
        }
    }
    return moves;
}

bool Board::StepBack() {
    if (m_Line.size() == 1) {
        return false;
    }
    const Int2 left = Tip();
    m_Line.pop_back();
    // Each move appends one side to both cells, so the last side of each belongs to the move being
    // undone. A cell crossed earlier still has sides left and stays connected; one with none left
    // can be turned again.
    for (CellState* cell : {&Cell(left), &Cell(Tip())}) {
        cell->ConnectedDirections.pop_back();
        cell->IsConnected = cell->Uses() > 0;
    }
    UpdateLock();
    return true;
}

bool Board::CanLeap(Int2 to) const {
    return Contains(to) && to != Tip() && MayLeap(At(Tip()), At(to));
}

bool Board::CanStep(Direction direction) const {
    const Int2 to = Tip() + Offset(direction);
    if (direction == Direction::None || !Contains(to)) {
        return false;
    }
    std::optional<NodeType> cameFrom;
    if (m_Line.size() > 1) {
        const Int2 previous = m_Line[m_Line.size() - 2];
        // Going back to the previous cell is left to StepBack.
        if (previous == to) {
            return false;
        }
        cameFrom = At(previous).Type();
    }
    return MayStep(At(Tip()), At(to), direction, cameFrom, JoinsOf(Tip(), to));
}

Joins Board::JoinsOf(Int2 from, Int2 to) const {
    Joins joins;
    // Counts neighbouring pairs of the line. For the line A B C D A, asking from A to B gives
    // Inward 1 and Outward 0.
    for (std::size_t i = 1; i < m_Line.size(); ++i) {
        joins.Inward += m_Line[i - 1] == from && m_Line[i] == to;
        joins.Outward += m_Line[i - 1] == to && m_Line[i] == from;
    }
    return joins;
}

bool Board::IsJoinedToGroup(Int2 cell) const {
    const auto joinsGroup = [&](Int2 from, Int2 to) {
        return (from == cell || to == cell) && At(from).GroupKey() == At(to).GroupKey();
    };
    // Looks for two successive cells of the line with equal group keys, one of them this cell; a
    // cell off the line finds none.
    return std::ranges::adjacent_find(m_Line, joinsGroup) != m_Line.end();
}

bool Board::IsSatisfied(Int2 cell) const {
    const CellState& state = At(cell);
    return state.IsSatisfied(state.GroupKey() != NO_GROUP && state.IsConnected && IsJoinedToGroup(cell));
}

EndLock Board::Lock() const {
    const auto unsatisfied = std::ranges::count_if(m_Guards, [this](Int2 cell) { return !IsSatisfied(cell); });
    return {.Guards = static_cast<int>(m_Guards.size()), .Unsatisfied = static_cast<int>(unsatisfied)};
}

int Board::Collected() const {
    return static_cast<int>(std::ranges::count_if(m_Collectibles, [this](Int2 cell) { return IsSatisfied(cell); }));
}

// The lock follows the line both ways: stepping back from a guard can close the end cells again.
void Board::UpdateLock() {
    // It is a satisfied guard's spark that opens the end cell, so with no guard it never opens.
    const bool open = !m_Guards.empty() && Lock().IsOpen();
    for (const Int2& end : m_Ends) {
        Cell(end).IsUnlocked = open;
    }
}

int TurnToSuit(Board& board, const std::vector<Path>& solution, std::size_t step) {
    const Int2 cell = solution[step].Position();
    // The last step has no exit to suit, so its cell is not turned.
    if (step + 1 == solution.size() || !board.Contains(cell) || !board.At(cell).Rotatable) {
        return 0;
    }
    const Direction entry = DirectionBetween(cell, board.Tip());
    const Direction exit = DirectionBetween(cell, solution[step + 1].Position());
    const CellState& state = board.At(cell);
    const auto suits = [&] { return state.MayEnter(entry) && Holds(state.PointingDirections, exit); };
    int taps = 0;
    // Four quarter turns bring the cell back to where it began, so the loop stops there if no
    // position suits. `state` refers to the cell itself, so each check sees the latest turn.
    while (taps < std::ssize(SIDES) && !suits() && board.Turn(cell)) {
        ++taps;
    }
    return taps;
}

Verdict PlaySolution(const GridData& grid, const std::vector<Path>& solution) {
    // Checked first because the Board constructor throws when there is no start cell.
    if (std::ranges::count(grid.NodeData, NodeType::Start, &NodeData::Type) == 0) {
        return {};
    }
    Board board(grid);
    if (solution.empty() || solution.front().Position() != board.Tip()) {
        return {.Collectibles = board.Collectibles()};
    }
    // The start cell counts as drawn. If the step at index 3 is refused, StepsDrawn is 3 and the
    // solution is not won.
    std::size_t drawn = 1;
    for (; drawn < solution.size(); ++drawn) {
        TurnToSuit(board, solution, drawn);
        if (!board.MoveTo(solution[drawn].Position())) {
            break;
        }
    }
    return {.Won = drawn == solution.size() && board.IsWon(),
            .Collected = board.Collected(),
            .Collectibles = board.Collectibles(),
            .StepsDrawn = static_cast<int>(drawn)};
}
