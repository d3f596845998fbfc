#include "engine/math/math.h"

#include <cstdint>

namespace Engine {
namespace {

/// The slope of the noise at a lattice point, along `offset`.
float LatticeSlope(Int2 point, Vec2 offset) {
    constexpr float DIAGONAL = 0.70710678f;
    static const Vec2 DIRECTIONS[] = {{1, 0},  {DIAGONAL, DIAGONAL},   {0, 1},  {-DIAGONAL, DIAGONAL},
                                      {-1, 0}, {-DIAGONAL, -DIAGONAL}, {0, -1}, {DIAGONAL, -DIAGONAL}};
    std::uint32_t hash =
        static_cast<std::uint32_t>(point.x) * 0x9E3779B1u ^ static_cast<std::uint32_t>(point.y) * 0x85EBCA77u;
    hash = (hash ^ hash >> 15) * 0x2C1B3C6Du;
    return glm::dot(DIRECTIONS[hash >> 29], offset);
}

} // namespace

float AngleBetween(Vec2 a, Vec2 b) {
    const float lengths = glm::length(a) * glm::length(b);
    return lengths < 1e-15f ? 0.0f : glm::degrees(std::acos(std::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f)));
}

Vec2 MoveTowards(Vec2 from, Vec2 to, float step) {
    const float distance = glm::distance(from, to);
    return distance <= step || distance == 0 ? to : from + (to - from) * (step / distance);
}

float PerlinNoise(float x, float y) {
    constexpr float HALF_RANGE = 0.70710678f;
    const Vec2 corner = glm::floor(Vec2(x, y));
    const Vec2 within = Vec2(x, y) - corner;
    const Vec2 fade = within * within * within * (within * (within * 6.0f - 15.0f) + 10.0f);
    const auto slope = [&](int dx, int dy) { return LatticeSlope(Int2(corner) + Int2(dx, dy), within - Vec2(dx, dy)); };
    const float value = Mix(Mix(slope(0, 0), slope(1, 0), fade.x), Mix(slope(0, 1), slope(1, 1), fade.x), fade.y);
    return Clamp01(0.5f + value * HALF_RANGE);
}

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) {
        return {{scale.x, 0}, {0, scale.y}, position};
    }
    const float sine = std::sin(glm::radians(degrees));
    const float cosine = std::cos(glm::radians(degrees));
    return {Vec2(cosine, sine) * scale.x, Vec2(-sine, cosine) * scale.y, position};
}

Rect Affine::Bounds(const Rect& rect) const {
    const Vec2 centre = Point(rect.Centre());
    const Vec2 reach = (glm::abs(X * rect.Width()) + glm::abs(Y * rect.Height())) * 0.5f;
    return {centre - reach, centre + reach};
}

Affine Affine::Inverse() const {
    if (IsFlat()) {
        return {{0, 0}, {0, 0}, {0, 0}};
    }
    const float determinant = X.x * Y.y - X.y * Y.x;
    Affine inverse{Vec2(Y.y, -X.y) / determinant, Vec2(-Y.x, X.x) / determinant};
    inverse.Origin = -inverse.Vector(Origin);
    return inverse;
}

} // namespace Engine
