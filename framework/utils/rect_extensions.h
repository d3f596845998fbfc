#pragma once
// Sizing an object's rectangle, and comparing two of them in the world.

#include "engine/engine.h"

namespace PorthavenGames::Utils {

class RectTransformExtensions {
public:
    static Object& SetHeight(Object& rect, float height) { return Resize(rect, {rect.SizeDelta().x, height}); }
    static Object& SetWidth(Object& rect, float width) { return Resize(rect, {width, rect.SizeDelta().y}); }

    // Each is an inset from the anchors.
    static void SetLeft(Object& rect, float left) { rect.SetOffsets({left, rect.OffsetMin().y}, rect.OffsetMax()); }
    static void SetRight(Object& rect, float right) { rect.SetOffsets(rect.OffsetMin(), {-right, rect.OffsetMax().y}); }
    static void SetTop(Object& rect, float top) { rect.SetOffsets(rect.OffsetMin(), {rect.OffsetMax().x, -top}); }
    static void SetBottom(Object& rect, float bottom) {
        rect.SetOffsets({rect.OffsetMin().x, bottom}, rect.OffsetMax());
    }

private:
    static Object& Resize(Object& rect, Vec2 sizeDelta) {
        rect.SetSizeDelta(sizeDelta);
        return rect;
    }
};

} // namespace PorthavenGames::Utils

class RectTransformExtensions {
public:
    /// From the object's own lower-left corner to its upper-right one, however it is turned.
    static Rect GetWorldRect(const Object& rect) {
        return {rect.ToWorld(rect.LocalRect().Min), rect.ToWorld(rect.LocalRect().Max)};
    }
    static bool FullyContains(const Object& a, const Object& b) { return GetWorldRect(a).Contains(GetWorldRect(b)); }
    /// How far a's left edge, and its right edge, lie to the right of b's.
    static Vec2 ExceedsWidth(const Object& a, const Object& b) { return Exceeds(a, b, 0); }
    /// How far a's bottom edge, and its top edge, lie above b's.
    static Vec2 ExceedsHeight(const Object& a, const Object& b) { return Exceeds(a, b, 1); }

private:
    static Vec2 Exceeds(const Object& a, const Object& b, int axis) {
        const Rect first = GetWorldRect(a);
        const Rect second = GetWorldRect(b);
        return {first.Min[axis] - second.Min[axis], first.Max[axis] - second.Max[axis]};
    }
};
