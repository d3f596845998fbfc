#pragma once
// Vectors, rectangles and the flat transform. x grows to the right and y upwards; angles are degrees, anticlockwise.

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <algorithm>
#include <cmath>

namespace Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Int2 = glm::ivec2;

inline float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// The straight blend; `t` may leave [0, 1].
template <class T>
T Mix(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

/// The straight blend with `t` held to [0, 1].
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return Mix(from, to, Clamp01(t));
}

/// Where `value` lies between `from` and `to`, held to [0, 1]; 0 when they are equal.
inline float InverseLerp(float from, float to, float value) {
    return from == to ? 0.0f : Clamp01((value - from) / (to - from));
}

/// The nearest whole number; a half goes to the even neighbour.
inline int RoundToInt(float value) {
    return static_cast<int>(std::lrint(value));
}

/// The unit vector, or zero for a vector too short to have a direction.
inline Vec2 Normalized(Vec2 vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vec2();
}

/// The angle between two vectors, from 0 to 180; 0 when either has no length.
float AngleBetween(Vec2 a, Vec2 b);

/// Steps from `from` towards `to` by at most `step`.
Vec2 MoveTowards(Vec2 from, Vec2 to, float step);

/// Smooth noise in [0, 1], the same on every machine.
float PerlinNoise(float x, float y);

struct Rect {
    Vec2 Min;
    Vec2 Max;

    Vec2 Size() const { return Max - Min; }
    Vec2 Centre() const { return (Min + Max) * 0.5f; }
    float Width() const { return Max.x - Min.x; }
    float Height() const { return Max.y - Min.y; }
    bool Contains(Vec2 p) const { return p.x >= Min.x && p.x <= Max.x && p.y >= Min.y && p.y <= Max.y; }
    bool Contains(const Rect& other) const { return Contains(other.Min) && Contains(other.Max); }
    bool Overlaps(const Rect& o) const {
        return Min.x < o.Max.x && o.Min.x < Max.x && Min.y < o.Max.y && o.Min.y < Max.y;
    }
    bool operator==(const Rect&) const = default;
};

/// A distance from each side of a rectangle.
struct Margins {
    float Left = 0;
    float Bottom = 0;
    float Right = 0;
    float Top = 0;

    static constexpr Margins All(float margin) { return {margin, margin, margin, margin}; }
    static constexpr Margins Sides(float horizontal, float vertical) {
        return {horizontal, vertical, horizontal, vertical};
    }
    Vec2 Total() const { return {Left + Right, Bottom + Top}; }
    bool operator==(const Margins&) const = default;
};

/// Scale, rotation and translation in the plane.
struct Affine {
    Vec2 X{1, 0};
    Vec2 Y{0, 1};
    Vec2 Origin{0, 0};

    static Affine From(Vec2 position, float degrees, Vec2 scale);

    Vec2 Vector(Vec2 v) const { return X * v.x + Y * v.y; }
    Vec2 Point(Vec2 p) const { return Vector(p) + Origin; }
    /// The smallest upright rectangle around the transformed one.
    Rect Bounds(const Rect& rect) const;
    /// A transform that is flattened to nothing inverts to one that maps everything to the origin.
    Affine Inverse() const;
    bool IsFlat() const { return X.x * Y.y == X.y * Y.x; }
    Affine operator*(const Affine& inner) const { return {Vector(inner.X), Vector(inner.Y), Point(inner.Origin)}; }
};

} // namespace Engine
