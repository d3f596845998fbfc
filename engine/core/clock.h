#pragma once
// The run's clocks, in seconds. They move only when the host steps a frame, so nothing else asks the system the time.

#include <chrono>
#include <cstdint>
#include <optional>

namespace Engine {

using WallTime = std::chrono::system_clock::time_point;

namespace Clock {

inline constexpr float FIXED_DELTA = 0.02f;
/// A longer frame (a stall, a suspended machine) counts as this much game time.
inline constexpr float MAX_DELTA = 0.1f;

/// Game time since the run began, and of this frame. Both follow Scale.
double Time();
float Delta();
/// Unscaled time since the run began, and of this frame.
double RealTime();
float RealDelta();
/// The date and time of day.
WallTime Wall();
std::uint64_t Frame();

float Scale();
void SetScale(float scale);

/// For the host: makes Wall count real time on from `start` instead of reading the system's clock.
void SimulateWall(WallTime start);
/// For the host: begins a frame.
void Advance(double realSeconds);

} // namespace Clock
} // namespace Engine
