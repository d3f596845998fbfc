#pragma once
// Movement along curves.

#include "engine/engine.h"

/// The quadratic curve that leaves `start` towards `pivot` and arrives at `end` from it.
class BeizerCurve {
public:
    /// `t` is held to [0, 1].
    static Vec2 Calculate(Vec2 start, Vec2 end, Vec2 pivot, float t);

    /// The points are in the world.
    static Tween DOBeizerMove(Object& object, float duration, Vec2 start, Vec2 end, Vec2 pivot,
                              Ease ease = Tween::DEFAULT_EASE);
    static Tween DOBeizerMove(Object& object, float duration, Vec2 start, Vec2 end, Vec2 pivot, Curve ease);
};

/// When it wakes, makes a path's waypoints relative to its object's parent, and closes the path at the object.
class TweenPathOffset final : public Component {
public:
    Ref<Engine::TweenPath> TweenPath;

private:
    void Awake() override;
};
