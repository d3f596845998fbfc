/*
 * Advance moves scaled and unscaled time together from one frame length; between two calls their
 * readings stand still. A simulated wall clock is kept as an offset to unscaled time, so it stands
 * still with them.
 */
#include "engine/core/clock.h"

#include "engine/core/per_run.h"

#include <algorithm>

namespace Engine::Clock {
namespace {

struct State {
    double Time = 0;
    double RealTime = 0;
    float Delta = 0;
    float RealDelta = 0;
    float Scale = 1;
    std::uint64_t Frame = 0;
    std::optional<WallTime> WallAtStart;
};

PerRun<State> s_State;

WallTime::duration RealDuration() {
    return std::chrono::duration_cast<WallTime::duration>(std::chrono::duration<double>(s_State->RealTime));
}

} // namespace

double Time() {
    return s_State->Time;
}

float Delta() {
    return s_State->Delta;
}

double RealTime() {
    return s_State->RealTime;
}

float RealDelta() {
    return s_State->RealDelta;
}

WallTime Wall() {
    return s_State->WallAtStart ? *s_State->WallAtStart + RealDuration() : std::chrono::system_clock::now();
}

std::uint64_t Frame() {
    return s_State->Frame;
}

float Scale() {
    return s_State->Scale;
}

void SetScale(float scale) {
    s_State->Scale = std::max(scale, 0.0f);
}

void SimulateWall(WallTime start) {
    // Takes off the real time already run, so that Wall reads exactly `start` now, even after the
    // first frame.
    s_State->WallAtStart = start - RealDuration();
}

void Advance(double realSeconds) {
    State& state = *s_State;
    // The cap comes before the scale: a 3 s stall at scale 2 adds about 0.2 s of game time but 3 s
    // of real time.
    const double gameSeconds = std::min(realSeconds, double{MAX_DELTA}) * state.Scale;
    state.RealDelta = static_cast<float>(realSeconds);
    state.Delta = static_cast<float>(gameSeconds);
    state.RealTime += realSeconds;
    state.Time += gameSeconds;
    ++state.Frame;
}

} // namespace Engine::Clock
