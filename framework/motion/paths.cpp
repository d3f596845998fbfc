/*
 * Moves objects along quadratic curves, and turns a path's local waypoints into a closed path in
 * the world.
 */
#include "framework/motion/paths.h"

Vec2 BeizerCurve::Calculate(Vec2 start, Vec2 end, Vec2 pivot, float t) {
    // From (0, 0) to (2, 0) with pivot (1, 2), t = 0.5 gives the inner points (0.5, 1) and (1.5,
    // 1), and so (1, 1).
    return Lerp(Lerp(start, pivot, t), Lerp(pivot, end, t), t);
}

Tween BeizerCurve::DOBeizerMove(Object& object, float duration, Vec2 start, Vec2 end, Vec2 pivot, Ease ease) {
    const auto step = [&object, start, end, pivot](float t) { object.SetPosition(Calculate(start, end, pivot, t)); };
    return Tween::Value(&object, 0, 1, duration, step).SetEase(ease);
}

Tween BeizerCurve::DOBeizerMove(Object& object, float duration, Vec2 start, Vec2 end, Vec2 pivot, Curve ease) {
    return DOBeizerMove(object, duration, start, end, pivot).SetEase(std::move(ease));
}

void TweenPathOffset::Awake() {
    std::vector<Vec2> points{Owner().Position()};
    for (const Vec2& waypoint : TweenPath->Waypoints) {
        // Under a parent at (5, 5), waypoint (1, 0) becomes (6, 5). The object therefore needs a
        // parent, and a second pass would add the offset again.
        points.push_back(waypoint + Owner().Parent()->Position());
    }
    points.push_back(Owner().Position());
    TweenPath->Waypoints = std::move(points);
}
