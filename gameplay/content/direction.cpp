/*
 * Turns and reverses sides by arithmetic on their numbers, which run clockwise from Up at 1 to
 * Left at 4.
 */
#include "gameplay/content/direction.h"

using Engine::Int2;

Direction Rotator::Opposite(Direction direction) {
    if (direction == Direction::None) {
        return direction;
    }
    const int number = static_cast<int>(direction);
    // Right, 2, becomes 4, Left; Down, 3, becomes 1, Up.
    return static_cast<Direction>(direction > Direction::Right ? number - 2 : number + 2);
}

Directions& Rotator::Rotate(Directions& directions) {
    for (Direction& side : directions) {
        side = side == Direction::Left ? Direction::Up : static_cast<Direction>(static_cast<int>(side) + 1);
    }
    return directions;
}

Int2 Offset(Direction direction) {
    switch (direction) {
    case Direction::Up:
        return {0, 1};
    case Direction::Right:
        return {1, 0};
    case Direction::Down:
        return {0, -1};
    case Direction::Left:
        return {-1, 0};
    default:
        return {0, 0};
    }
}

Direction DirectionBetween(Int2 from, Int2 to) {
    // From (2, 3) to (2, 4) the difference is (0, 1), which is Up. A diagonal, a longer step or
    // the same cell matches no side.
    const auto side = std::ranges::find(SIDES, to - from, Offset);
    return side == SIDES.end() ? Direction::None : *side;
}
