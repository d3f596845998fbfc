#pragma once

#include "engine/engine.h"

/// One of the story result screen's three fireflies. It flies up to its slot, and from there sends its double down
/// into the collectibles meter. Positions are in the world.
class EndLevelFirefly final : public Component {
public:
    struct FlightPath {
        /// Where in its parent it waits, out of sight.
        Vec2 start{0, 0};
        std::vector<Vec2> waypoints;
        float delay = 0;
        float duration = 1;
    };

    /// From the start of a flight to the moment it leaves the bottom of the screen.
    static constexpr float TAKE_OFF_DELAY = 1.1f;

    float Delay() const { return Firefly.delay; }
    float Duration() const { return Firefly.duration; }

    /// Starts the flight along its path.
    void ActivateFirefly(bool active = true);
    void AddWaypoint(Vec2 position) { Firefly.waypoints.push_back(position); }
    void TweenTo(Vec2 position, float moveTime);
    /// Its double drops straight to the height of `position`.
    void SendFireflyToBar(Vec2 position, float moveTime);

    Event<EndLevelFirefly&> OnTweenFinished;
    Event<EndLevelFirefly&> OnFireflyToBar;

    FlightPath Firefly;
    Ref<ParticleSystem> FireflyBurst;
    Ref<Object> FireflyToBar;
    Ref<ParticleSystem> FireflyToBarBurst;
    int Index = 0;

private:
    void OnDisable() override;

    void FollowPath();
    void TweenComplete();
    void ReachedBar();

    Tween m_Flight;
};
