#pragma once
// The two parts of a level source that stand for its board: the drawing, and the moves of its solution.

#include "gameplay/content/grid_data.h"
#include "tools/levels/source_text.h"

/// Whether a line belongs to a drawing: a numbered row, or the walls between two rows.
bool IsDrawingLine(const SourceLine& line);
/// `ruler` is the "board" line, and `drawing` the lines that follow it.
GridData ReadBoard(const SourceLine& ruler, std::span<const SourceLine> drawing);
/// Follows the moves from the start cell, whether or not the rules allow them.
std::vector<Path> ReadSolution(const SourceLine& line, const GridData& grid);
