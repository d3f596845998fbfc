#pragma once
// One-line operations on plain values. Wherever they round, a half goes to the even neighbour; a precision that is
// out of range is logged and then used as it is.

#include "engine/engine.h"

namespace PorthavenFramework::Core::Extensions {

class AnimatorExtension {
public:
    /// A clip goes by the name of its state. 0 when there is none.
    static float GetAnimationClipLength(const Animator& animator, std::string_view clipName) {
        return animator.ClipLength(clipName);
    }
};

class ColorExtension {
public:
    static Color SetColorR(Color color, float r) { return {r, color.g, color.b, color.a}; }
    static Color SetColorG(Color color, float g) { return {color.r, g, color.b, color.a}; }
    static Color SetColorB(Color color, float b) { return {color.r, color.g, b, color.a}; }
    static Color SetColorAlpha(Color color, float alpha) { return color.WithAlpha(alpha); }
};

class FloatExtension {
public:
    /// To a multiple of `precision`, which is at least 1.
    static int RoundToNearestInteger(float value, int precision);
    /// To a multiple of `precision`, which is above 0 and at most 1.
    static float RoundToNearestFloat(float value, float precision);
};

class Vector2Extension {
public:
    /// Into the box that has `a` and `b` as any two opposite corners.
    static Vec2 Clamp(Vec2 position, Vec2 a, Vec2 b) { return glm::clamp(position, glm::min(a, b), glm::max(a, b)); }
    static Vec2 GetSnappedPosToNearestFloat(Vec2 position, float precision);
};

class ListExtension {
public:
    /// Draws on a source of its own, seeded from the clock, so the run's shared chance is left as it was.
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        RandomStream random(Clock::Wall().time_since_epoch().count());
        for (int count = static_cast<int>(list.size()); count > 1; --count) {
            std::swap(list[random.Range(0, count)], list[count - 1]);
        }
    }
};

} // namespace PorthavenFramework::Core::Extensions
