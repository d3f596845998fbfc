#pragma once
// The host is one run of a game: it owns the scenes, the clocks and the seed, and steps the frame.
// One exists at a time. Time comes in from outside, so a window and a test drive it alike.

#include "engine/core/clock.h"
#include "engine/math/math.h"

#include <filesystem>
#include <optional>
#include <string>

namespace Engine {

class Display;

inline constexpr Int2 PHONE_SCREEN{1080, 2340};
inline constexpr Int2 TABLET_SCREEN{1536, 2048};

struct HostOptions {
    std::string ProductName;
    std::string Version;
    std::filesystem::path ContentRoot;
    Int2 ScreenSize = PHONE_SCREEN;
    float Dpi = 400;
    bool Developer = false;
    std::uint64_t Seed = 0;
    /// The date at which a simulated run begins; without one the wall clock is the system's.
    std::optional<WallTime> SimulatedStart;
    /// Whether frames come as real time passes, as in a window. Where they follow one another with no time between,
    /// as in a test, a frame waits for the work beside it that it takes in (Background::IsReady), so that a run with
    /// a given seed is the same frame for frame.
    bool Paced = true;
};

class Host {
public:
    explicit Host(HostOptions options);
    /// Shuts down, then forgets everything that belonged to the run.
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    /// Throws when there is none.
    static Host& Current();

    /// Runs one frame that took `realSeconds`.
    void Step(double realSeconds);
    /// Raises Application::OnQuit and destroys every scene; later calls do nothing. Call it before taking away
    /// anything that components use while they are torn down.
    void Shutdown();

    /// Whether the frame just run left the last picture on show rather than drawing one: it does so when a scene
    /// opens, though never two frames running.
    bool HeldPicture() const { return m_HeldPicture; }

    const HostOptions Options;
    /// Where frames are shown. The game behaves the same without one.
    Engine::Display* Display = nullptr;

private:
    void StepFixed();

    float m_FixedBacklog = 0;
    bool m_ShutDown = false;
    bool m_HeldPicture = false;
};

} // namespace Engine
