/*
 * Drives a host in fixed steps of a sixtieth of a second, feeds it pointer and key input, records
 * its log and captures its picture. The waits and gestures all end in Step, so EachFrame sees
 * their frames too. Gestures queue their input first and step afterwards, so that the frame finds
 * it waiting. The pointer's last place carries over from one gesture to the next.
 */
#include "tests/support/stage.h"

#include "engine/render/offscreen_display.h"
#include "tests/support/source_root.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <system_error>
#include <thread>

namespace {

std::filesystem::path MakeTempFolder() {
    std::string path = std::filesystem::temp_directory_path() / "orvane-XXXXXX";
    // mkdtemp writes the name that it chose over the X's, so it needs the string's own buffer.
    if (!mkdtemp(path.data())) {
        throw std::system_error(errno, std::generic_category(), path);
    }
    return path;
}

/// The software renderer would keep its compiled shaders in the user's cache, written by a thread of its own that may
/// still be at work when a test ends. Tests draw little, and leave the user's folders alone.
std::unique_ptr<OffscreenDisplay> MakeDisplay() {
    // The final 0 keeps a value that the environment already has. This must come before the
    // display is made.
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);
    return std::make_unique<OffscreenDisplay>();
}

int FramesIn(double seconds) {
    // Rounds to the nearest frame, but gives at least one: 0.2 seconds are 12 frames, and 0
    // seconds are 1.
    return std::max(1, static_cast<int>(std::lround(seconds / Stage::FRAME)));
}

} // namespace

TempFolder::TempFolder() : Path(MakeTempFolder()) {}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // The overload with an error code reports a failure there instead of throwing out of a
    // destructor.
    std::filesystem::remove_all(Path, ignored);
}

LogRecorder::LogRecorder()
    : m_Sink([this, echo = std::getenv("ORVANE_TEST_LOG") != nullptr](LogLevel level, std::string_view line) {
          // Lines may come from other threads, so each access to the list takes the lock. The list
          // is declared before the sink, so it is there before the first line and outlives the
          // sink.
          const std::scoped_lock lock(m_Lock);
          m_Lines.emplace_back(level, line);
          // The level's number picks the letter, so the levels must run from 0 to 2 in this order.
          if (echo) {
              fmt::print(stderr, "{0} {1}\n", "IWE"[static_cast<int>(level)], line);
          }
      }) {}

int LogRecorder::Count(std::string_view text) const {
    const std::scoped_lock lock(m_Lock);
    return std::ranges::count_if(m_Lines,
                                 [text](const auto& line) { return line.second.find(text) != std::string::npos; });
}

std::vector<std::string> LogRecorder::Lines(LogLevel level) const {
    const std::scoped_lock lock(m_Lock);
    std::vector<std::string> lines;
    for (const auto& [lineLevel, line] : m_Lines) {
        if (lineLevel == level) {
            lines.push_back(line);
        }
    }
    return lines;
}

void LogRecorder::Clear() {
    const std::scoped_lock lock(m_Lock);
    m_Lines.clear();
}

HostOptions Stage::DefaultOptions() {
    using namespace std::chrono;
    return {.ProductName = "Orvane",
            .Version = "test",
            .ContentRoot = SourceRoot() / "content",
            .Seed = 1,
            .SimulatedStart = sys_days(2030y / June / 15) + 12h,
            .Paced = false};
}

Stage::Stage(HostOptions options) : Host(std::move(options)), m_Display(MakeDisplay()) {
    Host.Display = m_Display.get();
}

Stage::~Stage() {
    // Members go in reverse order, the display before the host that points to it, so the host is
    // shut down while both still exist.
    Host.Shutdown();
}

void Stage::Step(int frames) {
    const Action frame = [this] { Host.Step(FRAME); };
    for (int i = 0; i < frames; ++i) {
        EachFrame ? EachFrame(frame) : frame();
    }
}

void Stage::Wait(double seconds) {
    Step(FramesIn(seconds));
}

bool Stage::WaitUntil(const std::function<bool()>& condition, double timeout) {
    // The condition is tested before the first frame and once more after the last: 10 seconds
    // allow 600 frames and 601 tests.
    for (int left = FramesIn(timeout); !condition(); --left) {
        if (left == 0) {
            return false;
        }
        Step();
    }
    return true;
}

bool Stage::WaitForThreads(const std::function<bool()>& condition, double timeout) {
    // Simulated frames can pass far faster than other threads work, so this limit is real time,
    // and each round sleeps a little.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeout);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

void Stage::Press(Vec2 point) {
    m_Pointer = point;
    Input::QueuePress(point);
    Step();
}

void Stage::MoveTo(Vec2 point, double seconds) {
    const Vec2 from = std::exchange(m_Pointer, point);
    const int frames = FramesIn(seconds);
    // Counting from 1 makes the last move land on the point itself: four frames go to 1/4, 1/2,
    // 3/4 and 1 of the way.
    for (int frame = 1; frame <= frames; ++frame) {
        Input::QueueMove(Mix(from, point, static_cast<float>(frame) / frames));
        Step();
    }
}

void Stage::Release() {
    Input::QueueRelease(m_Pointer);
    Step();
}

void Stage::Tap(Vec2 point) {
    Press(point);
    Step();
    Release();
}

void Stage::Tap(const Object& object) {
    Tap(EventSystem::ScreenRect(object).Centre());
}

void Stage::Drag(Vec2 from, Vec2 to, double seconds) {
    Press(from);
    MoveTo(to, seconds);
    Release();
}

void Stage::PressKey(Key key) {
    Input::QueueKey(key);
    Step();
}

Bitmap Stage::Screenshot(const std::filesystem::path& file) {
    Bitmap picture = m_Display->Capture();
    // A bare file name has no parent until it is made absolute.
    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    // The flush brings out write errors before the stream is tested.
    if (!(std::ofstream(file, std::ios::binary) << picture.EncodePng() << std::flush)) {
        throw std::system_error(errno, std::generic_category(), file);
    }
    return picture;
}
