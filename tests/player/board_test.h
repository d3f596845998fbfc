/*
 * Gives tests a DrawnBoard on their own stage, with shortcuts to the gameplay controller, the end
 * cell and a cell's connection.
 */
#pragma once

#include "gameplay/cells/plain_cells.h"
#include "gameplay/control/gameplay_controller.h"
#include "gameplay/grid/grid_manager.h"
#include "tests/player/drawn_board.h"
#include "tests/support/stage_test.h"

namespace glm {

// Has to stand in the namespace of the type, where googletest finds it by argument-dependent
// lookup.
inline void PrintTo(const ivec2& cell, std::ostream* out) {
    *out << '(' << cell.x << ", " << cell.y << ')';
}

} // namespace glm

/// The fixture of tests that play drawn boards.
class BoardTest : public StageTest {
protected:
    using StageTest::StageTest;

    static GameplayController& Gameplay() { return *GameplayController::Instance(); }
    static End& EndCell() { return dynamic_cast<End&>(*GridManager::Instance()->EndNode()); }
    static bool IsLit(Int2 cell) { return BoardPlayer::Cell(cell).IsWellConnected(); }

    DrawnBoard Board{*this};
};
