#pragma once

#include "engine/math/math.h"

#include <gmock/gmock.h>

namespace glm {

inline void PrintTo(const vec2& vector, std::ostream* out) {
    *out << '(' << vector.x << ", " << vector.y << ')';
}

} // namespace glm

/// Matches a Vec2 that lies within a hundredth of a unit of (x, y).
MATCHER_P2(IsAt, x, y, "") {
    return glm::distance(arg, Engine::Vec2(x, y)) < 0.01f;
}
