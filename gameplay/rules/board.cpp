#include "gameplay/rules/board.h"

#include <stdexcept>

namespace {

/// Taps the cell of a step until the line can pass it as the solution does, or it is back where it began.
void TurnToSuit(Board& board, const std::vector<Path>& solution, std::size_t step) {
    const Int2 cell = solution[step].Position();
    if (step + 1 == solution.size() || !board.Contains(cell) || !board.At(cell).Rotatable) {
        return;
    }
    const Direction entry = DirectionBetween(cell, board.Tip());
    const Direction exit = DirectionBetween(cell, solution[step + 1].Position());
    const CellState& state = board.At(cell);
    const auto suits = [&] { return state.MayEnter(entry) && Holds(state.PointingDirections, exit); };
    for (std::size_t taps = 0; taps < SIDES.size() && !suits(); ++taps) {
        board.Turn(cell);
    }
}

} // namespace

Board::Board(const GridData& grid) : m_Size(grid.GridWidth, grid.GridHeight) {
    m_Cells.reserve(grid.NodeData.size());
    for (int x = 0; x < m_Size.x; ++x) {
        for (int y = 0; y < m_Size.y; ++y) {
            const NodeData& data = grid.GetNodeData(x, y);
            CellState& cell = m_Cells.emplace_back(CellState::Of(data.Type));
            cell.Load(data);
            if (cell.Kind == NodeType::Start) {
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
    return MoveTo(cell, Direction::None) || MoveTo(cell, DirectionBetween(Tip(), cell));
}

bool Board::MoveTo(Int2 cell, Direction direction) {
    if (!(direction == Direction::None ? CanLeap(cell) : CanStep(direction))) {
        return false;
    }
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
    for (CellState* cell : {&Cell(left), &Cell(Tip())}) {
        cell->ConnectedDirections.pop_back();
        cell->IsConnected = cell->Uses() > 0;
    }
    UpdateLock();
    return true;
}

bool Board::CanLeap(Int2 to) const {
    if (!Contains(to) || to == Tip() || At(to).GroupKey() != At(Tip()).GroupKey()) {
        return false;
    }
    const NodeType from = At(Tip()).Type();
    const CellState& target = At(to);
    const bool teleport = from == NodeType::Wifi && target.Type() == NodeType::Wifi;
    const bool jump = from == NodeType::HTCTerminal && target.Type() == NodeType::HTCEnd;
    return (teleport || jump) && target.MayEnter(Direction::None);
}

bool Board::CanStep(Direction direction) const {
    const Int2 to = Tip() + Offset(direction);
    if (direction == Direction::None || !Contains(to)) {
        return false;
    }
    std::optional<NodeType> cameFrom;
    if (m_Line.size() > 1) {
        const Int2 previous = m_Line[m_Line.size() - 2];
        if (previous == to) {
            return false;
        }
        cameFrom = At(previous).Type();
    }
    return At(Tip()).MayLeave(direction, cameFrom) && At(to).MayEnter(Rotator::Opposite(direction)) && CanJoin(to);
}

bool Board::CanJoin(Int2 to) const {
    if (!At(to).IsConnected) {
        return true;
    }
    const Int2 tip = Tip();
    int there = 0;
    int back = 0;
    for (std::size_t i = 1; i < m_Line.size(); ++i) {
        there += m_Line[i - 1] == tip && m_Line[i] == to;
        back += m_Line[i - 1] == to && m_Line[i] == tip;
    }
    return At(to).MayJoin(At(tip).Type(), {.Inward = there, .Outward = back}) &&
           At(tip).MayJoin(At(to).Type(), {.Inward = back, .Outward = there});
}

bool Board::IsJoinedToGroup(Int2 cell) const {
    const auto joinsGroup = [&](Int2 from, Int2 to) {
        return (from == cell || to == cell) && At(from).GroupKey() == At(to).GroupKey();
    };
    return std::ranges::adjacent_find(m_Line, joinsGroup) != m_Line.end();
}

bool Board::IsSatisfied(Int2 cell) const {
    const CellState& state = At(cell);
    return state.IsSatisfied(state.GroupKey() != NO_GROUP && state.IsConnected && IsJoinedToGroup(cell));
}

int Board::Unsatisfied() const {
    return static_cast<int>(std::ranges::count_if(m_Guards, [this](Int2 cell) { return !IsSatisfied(cell); }));
}

int Board::Collected() const {
    return static_cast<int>(std::ranges::count_if(m_Collectibles, [this](Int2 cell) { return IsSatisfied(cell); }));
}

void Board::UpdateLock() {
    // It is a satisfied objective's spark that opens the end cell, so with no objective it never opens.
    const bool open =
        !m_Guards.empty() && std::ranges::all_of(m_Guards, [this](Int2 cell) { return IsSatisfied(cell); });
    for (const Int2& end : m_Ends) {
        Cell(end).IsUnlocked = open;
    }
}

Verdict PlaySolution(const GridData& grid, const std::vector<Path>& solution) {
    if (std::ranges::count(grid.NodeData, NodeType::Start, &NodeData::Type) == 0) {
        return {};
    }
    Board board(grid);
    if (solution.empty() || solution.front().Position() != board.Tip()) {
        return {.Collectibles = board.Collectibles()};
    }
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
