#pragma once

/// How a stretch of the line is drawn.
enum class LineType {
    Default = 0,
    Dotted = 1, ///< the first of the two joins between double-line cells
    Dashed = 2, ///< the jump from a terminal to its end cell
};
