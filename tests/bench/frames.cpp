/*
 * Measures frames in two ways. Measure steps a stage itself inside the benchmark's loop, and the
 * function passed as draw decides whether the frame is batched or rasterised. FrameWatch instead
 * hooks into the frames that other code steps and keeps the worst values, with no warm-up, so the
 * slow first frames count. Where frames are only batched, no renderer takes the waiting pixels, so
 * Uploaded drops them after each build.
 */
#include "tests/bench/frames.h"

#include "engine/render/batcher.h"
#include "engine/render/window.h"

#include <chrono>
#include <ctime>

namespace {

/// Pictures and glyphs are rasterised, and shaders compiled, in the first frames.
constexpr int WARM_UP_FRAMES = 5;

void Measure(benchmark::State& state, Stage& stage, const std::function<void()>& beforeFrame, const auto& draw) {
    const auto frame = [&] {
        if (beforeFrame) {
            beforeFrame();
        }
        stage.Step();
        draw();
    };
    // The same function as in the measured loop, so beforeFrame runs here as well, and the highest
    // counts of calls and quads include these frames.
    for (int i = 0; i < WARM_UP_FRAMES; ++i) {
        frame();
    }
    for ([[maybe_unused]] auto iteration : state) {
        frame();
    }
    // One error logged on the stage fails the whole benchmark, so times from a broken scene are
    // not reported as results.
    if (const std::vector<std::string> errors = stage.Logged.Errors(); !errors.empty()) {
        state.SkipWithError(errors.front().c_str());
    }
}

using Milliseconds = std::chrono::duration<double, std::milli>;

/// Takes the pixels that wait for the textures drawn from, as a renderer uploads them; they would pile up otherwise.
const DrawList& Uploaded(const DrawList& list) {
    for (const DrawCall& call : list.Calls) {
        if (call.Texture) {
            call.Texture->Pending.clear();
        }
    }
    return list;
}

// Processor time used by the calling thread alone; time spent asleep or waiting does not count. 2
// s and 500,000,000 ns come out as 2500 ms.
Milliseconds ThreadTime() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

} // namespace

void MeasureBatchedFrames(benchmark::State& state, Stage& stage, const std::function<void()>& beforeFrame) {
    Batcher batcher;
    int calls = 0;
    int quads = 0;
    Measure(state, stage, beforeFrame, [&] {
        const DrawList& list = Uploaded(batcher.Build(Screen::Size() / 2.0f));
        calls = std::max(calls, list.DrawCallCount());
        quads = std::max(quads, list.QuadCount());
    });
    state.counters["draw calls"] = calls;
    state.counters["quads"] = quads;
}

void MeasureDrawnFrames(benchmark::State& state, Stage& stage, const std::function<void()>& beforeFrame) {
    Measure(state, stage, beforeFrame, [] { benchmark::DoNotOptimize(Screen::Capture()); });
}

FrameWatch::FrameWatch() {
    // The hook is shared by all stages and holds this object's address, so only one watch can be
    // at work at a time, and it must not move.
    Stage::EachFrame = [this](const Action& frame) { Watch(frame); };
}

FrameWatch::~FrameWatch() {
    // Left in place, the hook would call into a destroyed watch on the next frame.
    Stage::EachFrame = nullptr;
}

// The batcher and its pictures stay, so the frames after a reset do not start cold.
void FrameWatch::Reset() {
    WorstMilliseconds = 0;
    WorstCpuMilliseconds = 0;
    Frames = 0;
    DrawCalls = 0;
}

void FrameWatch::Watch(const Action& frame) {
    // Null at first, so the first frame makes a batcher too. It is made before the clocks start
    // and is not part of the frame's time.
    if (m_Run != &Host::Current()) {
        m_Run = &Host::Current();
        m_Batcher = std::make_unique<Batcher>();
        m_Batcher->Pictures().RasterTime = Window::RASTER_TIME;
    }
    const auto start = std::chrono::steady_clock::now();
    const Milliseconds startCpu = ThreadTime();
    // The hook is handed the frame to run, so without this call the stage's frame would not
    // happen.
    frame();
    if (!Host::Current().HeldPicture()) {
        DrawCalls = std::max(DrawCalls, Uploaded(m_Batcher->Build(Screen::Size() / 2.0f)).DrawCallCount());
    }
    // The thread's time is started after the wall clock and read before it, so its span lies
    // within the other.
    WorstCpuMilliseconds = std::max(WorstCpuMilliseconds, (ThreadTime() - startCpu).count());
    WorstMilliseconds = std::max(WorstMilliseconds, Milliseconds(std::chrono::steady_clock::now() - start).count());
    ++Frames;
}

void FrameWatch::Report(benchmark::State& state, std::string_view prefix) const {
    state.counters[fmt::format("{0} worst ms", prefix)] = WorstMilliseconds;
    state.counters[fmt::format("{0} worst cpu ms", prefix)] = WorstCpuMilliseconds;
    state.counters[fmt::format("{0} frames", prefix)] = Frames;
    state.counters[fmt::format("{0} draw calls", prefix)] = DrawCalls;
}
