#pragma once
// Plays the board that is on screen as a player does, with the pointer alone. It reads the level's solution and looks
// at the cells, and calls no controller. Cells are grid positions. Whatever does not go as a player would expect is
// thrown as a std::runtime_error that says where.

#include "tests/support/stage.h"

#include <limits>

class INode;

using Cells = std::vector<Int2>;

class BoardPlayer {
public:
    static constexpr std::size_t ALL = std::numeric_limits<std::size_t>::max();

    explicit BoardPlayer(Stage& stage) : m_Stage(stage) {}

    /// Reads any dialogue, and waits until a level is loaded and not yet won, and its board is in full view and at
    /// rest.
    void WaitForBoard(double timeout = 10);
    /// Wins the level, from whatever line is on the board.
    void Solve();
    /// Brings the line to the solution's first `cells` cells, and lifts the finger: cuts off what is astray, turns the
    /// arms, jumps, teleports, and waits for the end cell to unlock.
    void PlaySolution(std::size_t cells = ALL);

    // The finger goes to the centres of the cells, whether or not the line follows.
    void Press(Int2 cell) { m_Stage.Press(ScreenPoint(cell)); }
    void DragThrough(const Cells& cells);
    /// Also waits for the head to settle.
    void Release();
    void Tap(Int2 cell);
    /// Presses on the first cell, drags through the others and releases.
    void Draw(const Cells& cells);

    static bool IsBoardShown();
    static INode& Cell(Int2 cell);
    static Vec2 ScreenPoint(Int2 cell);
    static Cells Solution();
    /// The cells that the line on screen is drawn through, in order.
    static Cells Line();

    double SecondsPerCell = 0.08;

protected:
    Stage& m_Stage;

private:
    void CutBackToSolution(const Cells& solution);
    void TurnArms(const Cells& solution, std::size_t count);
    void StepTo(Int2 from, Int2 to);
};
