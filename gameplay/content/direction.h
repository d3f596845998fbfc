#pragma once
// Sides of a cell, which are also the moves on the grid. Up is y + 1 and Right is x + 1.

#include "engine/math/math.h"

#include <array>
#include <vector>

/// Stored in level data by number. None marks a join that is no step: a teleport or a dashed jump.
enum class Direction { None = 0, Up = 1, Right = 2, Down = 3, Left = 4 };

using Directions = std::vector<Direction>;

/// The four sides, in the order that a cell's navigation directions list them.
inline constexpr std::array SIDES{Direction::Right, Direction::Left, Direction::Up, Direction::Down};

class Rotator {
public:
    static Direction Opposite(Direction direction);
    /// Turns every entry a quarter clockwise, in place. None becomes Up.
    static Directions& Rotate(Directions& directions);
};

/// From a cell to its neighbour on that side; zero for None.
Engine::Int2 Offset(Direction direction);
/// The step from one cell to another; None unless they are neighbours.
Direction DirectionBetween(Engine::Int2 from, Engine::Int2 to);

inline bool Holds(const Directions& directions, Direction direction) {
    return std::ranges::find(directions, direction) != directions.end();
}
