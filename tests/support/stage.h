#pragma once
// A host with no window, on a simulated clock, and the hands and eyes of a player.

#include "engine/core/host.h"
#include "engine/engine.h"

#include <filesystem>
#include <mutex>

/// A fresh folder that is removed with all in it.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path Path;
};

/// Keeps the log for as long as it lives. With ORVANE_TEST_LOG set in the environment, it also prints it.
class LogRecorder {
public:
    LogRecorder();

    /// How many lines contain the text.
    int Count(std::string_view text) const;
    bool Has(std::string_view text) const { return Count(text) > 0; }
    std::vector<std::string> Lines(LogLevel level) const;
    std::vector<std::string> Errors() const { return Lines(LogLevel::Error); }
    void Clear();

private:
    mutable std::mutex m_Lock;
    std::vector<std::pair<LogLevel, std::string>> m_Lines;
    LogSink m_Sink;
};

class Stage {
public:
    static constexpr double FRAME = 1.0 / 60;

    /// A phone with the shipped content, a fixed seed and a fixed date.
    static HostOptions DefaultOptions();

    explicit Stage(HostOptions options = DefaultOptions());
    ~Stage();

    /// Builds and wakes objects as a scene would: `Build([&](Object& root) { ... })`.
    template <class Builder>
    decltype(auto) Build(const Builder& build) {
        return Instantiate("Test", Scenes::Active(), build);
    }

    void Step(int frames = 1);
    void Wait(double seconds);
    /// Steps until the condition holds; false when the time runs out first.
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, double timeout = 10);
    /// Steps until the condition holds, at a pace that work on other threads can keep up with. False when the time,
    /// which is the system's, runs out first.
    [[nodiscard]] bool WaitForThreads(const std::function<bool()>& condition, double timeout = 30);

    // Points are screen pixels. Each action takes at least a frame.
    void Press(Vec2 point);
    void MoveTo(Vec2 point, double seconds = FRAME);
    void Release();
    void Tap(Vec2 point);
    /// Taps where the object's centre appears, whatever may lie over it.
    void Tap(const Object& object);
    void Drag(Vec2 from, Vec2 to, double seconds);
    void PressKey(Key key);
    void Back() { PressKey(Key::Back); }

    /// Draws the present frame off screen, at half the logical size, and writes it as a PNG.
    Bitmap Screenshot(const std::filesystem::path& file);

    LogRecorder Logged;
    Engine::Host Host;
    /// When set, every frame that a stage steps runs through it, so that a benchmark can draw and time the frames of
    /// whichever stage is up, from one run of the game to the next.
    static inline std::function<void(const Action& frame)> EachFrame;

private:
    std::unique_ptr<Display> m_Display;
    Vec2 m_Pointer{0, 0};
};
