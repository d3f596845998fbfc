/*
 * Flies a spark from a button to a cell, then bursts and removes itself. Launch places the flight
 * on the cell and works out a local start point; Fly then moves the spark each frame by
 * FlightPoint, heats the tail and sets off the burst. BuildOverloadFlight fills in the references
 * that Fly uses, so it must run before Launch.
 */
#include "gameplay/powerups/overload_flight.h"

#include "framework/motion/trail_controller.h"
#include "framework/ui/kit.h"
#include "gameplay/cells/node.h"
#include "gameplay/mood/colored_object.h"

#include <numbers>

namespace {

constexpr float FLIGHT_TIME = Node::OVERLOAD_IMPACT_DELAY;
/// The share of the flight in which the spark is still on its way.
constexpr float APPROACH = 0.55f;
constexpr float ORBIT_RADIUS = 150;
constexpr float ORBIT_TURNS = 2.6f;
constexpr float SWERVE = 110;

constexpr Vec2 CORE_SIZE{24, 24};
constexpr float HALO_RADIUS = 95;
constexpr float TAIL_WIDTH = 0.15f;
constexpr float TAIL_TIME = 0.28f;
constexpr float BURST_TIME = 0.9f;

/// Where the spark is, seen from its cell, when the share `t` of a flight that began at `from` has passed.
Vec2 FlightPoint(Vec2 from, float t) {
    constexpr float PI = std::numbers::pi_v<float>;
    const float side = from.x < 0 ? 1 : -1;
    const float approach = Eased(Ease::InOutSine, std::min(t / APPROACH, 1.0f));
    // The sine is 0 at both ends, so the swerve moves neither start nor arrival. From (-400,
    // -600), side is 1, and halfway through the approach this gives (-200 + 110, -300), or (-90,
    // -300).
    const Vec2 swoop = from * (1 - approach) + Vec2(side * SWERVE * std::sin(PI * approach), 0);

    // It circles ever faster and ever closer.
    const float angle = side * 2 * PI * ORBIT_TURNS * Eased(Ease::InCubic, t);
    // The radius is 0 at t = 0, because approach is, and 0 again at t = 1, so the path ends on the
    // cell. At t = 0.55 approach is 1 and the cubic about 0.17, which leaves a radius near 125.
    const float radius = ORBIT_RADIUS * approach * (1 - Eased(Ease::InCubic, t));
    return swoop + radius * Vec2(std::sin(angle), -std::cos(angle));
}

} // namespace

void OverloadFlight::Launch(const Object& source, Object& cell) {
    m_Cell = cell;
    Owner().SetPosition(cell.Position());
    const Vec2 onScreen = EventSystem::WorldToScreen(source, source.Position());
    // The two canvases may differ, so the point travels through screen space. ToLocal measures
    // from the flight, which therefore has to be on the cell already.
    StartRoutine(Fly(Owner().ToLocal(EventSystem::ScreenToWorld(cell, onScreen))));
}

void OverloadFlight::Update() {
    // An empty m_Cell ends the flight, so Launch has to come before the first Update.
    if (!m_Cell) {
        Owner().Destroy();
    }
}

Routine OverloadFlight::Fly(Vec2 from) {
    for (float time = 0; time < FLIGHT_TIME; time += Clock::Delta()) {
        Spark->SetLocalPosition(FlightPoint(from, time / FLIGHT_TIME));
        // The exchange is reached only after the approach and returns false once, so the gradient
        // changes a single time.
        if (time >= APPROACH * FLIGHT_TIME && !std::exchange(m_WindingIn, true)) {
            Tail->ChangeGradient();
        }
        co_await NextFrame();
    }
    // The last frame of the loop falls short of the end, so the spark is set on the cell itself.
    Spark->SetLocalPosition({0, 0});
    Embers->Stop();
    Burst->Play();
    Tween::To(Prop::Opacity(*Spark), 0, Stock::NORMAL);
    // Lasts as long as the burst's particles can live, which is BURST_TIME at most.
    co_await Seconds(BURST_TIME);
    Owner().Destroy();
}

OverloadFlight& BuildOverloadFlight(Object& root) {
    OverloadFlight& flight = root.Add<OverloadFlight>();
    Object& spark = root.Child("Spark");
    flight.Spark = spark;

    TrailRenderer& tail = spark.Child("Tail").Add<TrailRenderer>(
        {.Width = TAIL_WIDTH, .Color = Theme::LAMP, .Softness = 0.7f, .Additive = true});
    tail.Lifetime = TAIL_TIME;
    tail.WidthCurve = {{0, 1}, {1, 0}};
    // The tail burns white as the spark winds in on its cell.
    auto& heat = tail.Owner().Add<TrailController>();
    heat.From = Gradient::Between(Theme::LAMP, Theme::LAMP.WithAlpha(0));
    heat.FromTo = Gradient::Between(Theme::LAMP_CORE, Theme::LAMP.WithAlpha(0));
    // The 45 per cent of the flight left after the approach, when Fly starts the change.
    heat.Duration = FLIGHT_TIME * (1 - APPROACH);
    flight.Tail = heat;
    // The sparks are of the line's own light, in every mood.
    flight.Embers = spark.Child("Embers")
                        .Tagged(ColorTags::LIGHTS_ON_DARK)
                        .With<ColoredParticles>()
                        .Add<ParticleSystem>({.StartColor = Theme::LAMP,
                                              .Rate = 45,
                                              .Lifetime = {0.3f, 0.7f},
                                              .Size = {10, 24},
                                              .Speed = {20, 90},
                                              .Gravity = {0, -160},
                                              .WorldSpace = true});
    spark.Child("Halo").Add<Light>({.Color = Theme::LAMP, .Intensity = 0.7f, .OuterRadius = HALO_RADIUS});
    Kit::Picture(spark, "Core", Place::Centred(CORE_SIZE), Sprite::Circle(), Theme::LAMP_CORE);

    // Hangs from the root, as the spark fades out while this plays.
    flight.Burst = root.Child("Burst")
                       .Tagged(ColorTags::LIGHTS_ON_DARK)
                       .With<ColoredParticles>()
                       .Add<ParticleSystem>({.StartColor = Theme::LAMP,
                                             .Burst = 30,
                                             .Lifetime = {0.45f, BURST_TIME},
                                             .Size = {14, 26},
                                             .Speed = {220, 620},
                                             .Gravity = {0, -220},
                                             .Drag = 0.96f,
                                             .Stretch = 2.4f,
                                             .SizeOverLifetime = {{0, 1}, {1, 0.3f}},
                                             .PlayOnEnable = false});
    return flight;
}
