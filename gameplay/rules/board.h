#pragma once
// A level being played with no scene: for checking solutions, and for searching for them. It makes the moves that the
// gameplay controller makes, under the same CellState rules, as a player would who waits for the end cell to open.
//
//     Board board(level.GridData);
//     for (const Int2& next : board.Moves()) {
//         board.MoveTo(next);
//         ...
//         board.StepBack();
//     }
//
// A move that is refused changes nothing. Boards share no state, so any thread may use its own.

#include "gameplay/rules/cell_state.h"

class Board {
public:
    /// The line begins on the start cell. Throws std::invalid_argument when there is none.
    explicit Board(const GridData& grid);

    bool Contains(Int2 cell) const { return cell.x >= 0 && cell.x < m_Size.x && cell.y >= 0 && cell.y < m_Size.y; }
    const CellState& At(Int2 cell) const { return m_Cells[Index(cell)]; }
    /// The cells of the line in drawing order.
    const std::vector<Int2>& Line() const { return m_Line; }
    Int2 Tip() const { return m_Line.back(); }

    /// Extends the line to a neighbour. A step onto the cell before the tip is refused: it would take the line back.
    bool Step(Direction direction) { return MoveTo(Tip() + Offset(direction), direction); }
    /// Extends the line by whichever leads there: a teleport, a dashed jump or a step.
    bool MoveTo(Int2 cell);
    bool CanMoveTo(Int2 cell) const;
    /// Everywhere that the line can go next, with the cells turned as they are.
    std::vector<Int2> Moves() const;
    /// Takes the last move back; refused on the start cell. Turns stay.
    bool StepBack();
    /// Taps a cell; refused unless that turns it.
    bool Turn(Int2 cell) { return Contains(cell) && Cell(cell).Turn(); }

    bool IsSatisfied(Int2 cell) const;
    /// How many objectives keep the end cell locked.
    int Unsatisfied() const { return Lock().Unsatisfied; }
    EndLock Lock() const;
    /// The fireflies and stars on the line.
    int Collected() const;
    /// Those on the board.
    int Collectibles() const { return static_cast<int>(m_Collectibles.size()); }
    bool IsWon() const { return At(Tip()).Kind == NodeType::End; }

private:
    int Index(Int2 cell) const { return cell.x * m_Size.y + cell.y; }
    CellState& Cell(Int2 cell) { return m_Cells[Index(cell)]; }

    bool MoveTo(Int2 cell, Direction direction);
    /// By a teleport or a dashed jump.
    bool CanLeap(Int2 to) const;
    bool CanStep(Direction direction) const;
    /// How often the line has run from one cell into the other (Inward) and back (Outward).
    Joins JoinsOf(Int2 from, Int2 to) const;
    bool IsJoinedToGroup(Int2 cell) const;
    void UpdateLock();

    Int2 m_Size;
    std::vector<CellState> m_Cells;
    std::vector<Int2> m_Guards;
    std::vector<Int2> m_Collectibles;
    std::vector<Int2> m_Ends;
    std::vector<Int2> m_Line;
};

struct Verdict {
    /// The whole solution could be drawn, and ends in the open end cell.
    bool Won = false;
    /// Fireflies and stars: those on the line, and all that there are.
    int Collected = 0;
    int Collectibles = 0;
    /// How many of the solution's steps could be drawn, the start cell included.
    int StepsDrawn = 0;
};

/// Taps the cell of a solution's step, which the line is to enter next, until the line can pass it as the solution
/// does, or it is back where it began. Returns the taps.
int TurnToSuit(Board& board, const std::vector<Path>& solution, std::size_t step);
/// Draws a solution, turning each cell that turns to suit it.
Verdict PlaySolution(const GridData& grid, const std::vector<Path>& solution);
