#pragma once

#include "engine/math/math.h"

namespace Engine {

/// Points of a rectangle, as fractions of it.
namespace Anchor {

inline constexpr Vec2 TOP_LEFT{0, 1};
inline constexpr Vec2 TOP{0.5f, 1};
inline constexpr Vec2 TOP_RIGHT{1, 1};
inline constexpr Vec2 LEFT{0, 0.5f};
inline constexpr Vec2 CENTRE{0.5f, 0.5f};
inline constexpr Vec2 RIGHT{1, 0.5f};
inline constexpr Vec2 BOTTOM_LEFT{0, 0};
inline constexpr Vec2 BOTTOM{0.5f, 0};
inline constexpr Vec2 BOTTOM_RIGHT{1, 0};

} // namespace Anchor

/// Where an object's rectangle sits in its parent's. The anchors are fractions of the parent; the rectangle is as
/// large as the span between them plus SizeDelta, and its pivot lies AnchoredPosition away from them.
struct Place {
    Vec2 AnchorMin = Anchor::CENTRE;
    Vec2 AnchorMax = Anchor::CENTRE;
    Vec2 Pivot = Anchor::CENTRE;
    Vec2 AnchoredPosition{0, 0};
    Vec2 SizeDelta{0, 0};

    bool operator==(const Place&) const = default;

    /// A rectangle in the middle of the parent.
    static Place Centred(Vec2 size, Vec2 offset = {0, 0}) { return At(Anchor::CENTRE, offset, size); }
    /// A rectangle whose centre lies `offset` away from a point of the parent.
    static Place At(Vec2 anchor, Vec2 offset, Vec2 size = {0, 0}) {
        return {anchor, anchor, Anchor::CENTRE, offset, size};
    }
    /// A rectangle that hangs from, or stands on, a point of the parent: its pivot is the same point of itself.
    static Place Pinned(Vec2 anchor, Vec2 offset, Vec2 size) { return {anchor, anchor, anchor, offset, size}; }
    /// The whole parent, less margins.
    static Place Fill(Margins margins = {}) {
        const Vec2 shift(margins.Left - margins.Right, margins.Bottom - margins.Top);
        return {Anchor::BOTTOM_LEFT, Anchor::TOP_RIGHT, Anchor::CENTRE, shift * 0.5f, -margins.Total()};
    }
    /// A band across the parent's width, pinned `offset` above its top, centre or bottom.
    static Place Band(Vec2 anchor, float offset, float height, float sideMargin = 0) {
        return {{0, anchor.y}, {1, anchor.y}, {0.5f, anchor.y}, {0, offset}, {-2 * sideMargin, height}};
    }
};

} // namespace Engine
