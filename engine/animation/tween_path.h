#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/object.h"

namespace Engine {

/// Moves its object along a path from the moment it starts; until then the path may be changed.
class TweenPath final : public Component {
public:
    /// In the world.
    std::vector<Vec2> Waypoints;
    float Duration = 1;
    PathShape Shape = PathShape::Smooth;
    Engine::Ease Ease = Ease::Linear;
    int Loops = Tween::FOREVER;

private:
    void Start() override {
        Tween::Path(Prop::Position(Owner()), Waypoints, Duration, Shape).SetEase(Ease).SetLoops(Loops).SetTarget(this);
    }
};

} // namespace Engine
