#include "tests/bench/frames.h"

#include "engine/render/batcher.h"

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
    for (int i = 0; i < WARM_UP_FRAMES; ++i) {
        frame();
    }
    for ([[maybe_unused]] auto iteration : state) {
        frame();
    }
    if (const std::vector<std::string> errors = stage.Logged.Errors(); !errors.empty()) {
        state.SkipWithError(errors.front().c_str());
    }
}

} // namespace

void MeasureBatchedFrames(benchmark::State& state, Stage& stage, const std::function<void()>& beforeFrame) {
    Batcher batcher;
    int calls = 0;
    int quads = 0;
    Measure(state, stage, beforeFrame, [&] {
        const DrawList& list = batcher.Build(Screen::Size() / 2.0f);
        calls = std::max(calls, list.DrawCallCount());
        quads = std::max(quads, list.QuadCount());
    });
    state.counters["draw calls"] = calls;
    state.counters["quads"] = quads;
}

void MeasureDrawnFrames(benchmark::State& state, Stage& stage, const std::function<void()>& beforeFrame) {
    Measure(state, stage, beforeFrame, [] { benchmark::DoNotOptimize(Screen::Capture()); });
}
