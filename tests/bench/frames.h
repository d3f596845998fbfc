#pragma once
// Measures the frames of whatever is on a stage, at the size of the usual window:
//
//     void RoadMap(benchmark::State& state) {
//         Stage stage;
//         stage.Build(BuildRoadMap);
//         MeasureBatchedFrames(state, stage);
//     }
//     BENCHMARK(RoadMap);

#include "tests/support/stage.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string_view>

namespace Engine {
class Batcher;
}

/// Frames that are updated and batched, but not rasterised. Reports the most "draw calls" and "quads" of any.
/// `beforeFrame` may queue input, and is measured with the frame.
void MeasureBatchedFrames(benchmark::State& state, Stage& stage, const std::function<void()>& beforeFrame = {});

/// Frames that are also rasterised and read back. Register it with UseRealTime, and with MeasureProcessCPUTime to
/// see the work of a software rasteriser's threads.
void MeasureDrawnFrames(benchmark::State& state, Stage& stage, const std::function<void()>& beforeFrame = {});

/// Batches every frame that a stage steps while it lives, as the window would before rasterising: with a batcher and
/// its pictures for each run of the game, and the window's time for rasterising drawings. Keeps the slowest frame, by
/// the wall clock and by the main thread's own time, which a loaded machine inflates less.
class FrameWatch {
public:
    FrameWatch();
    ~FrameWatch();
    FrameWatch(const FrameWatch&) = delete;
    FrameWatch& operator=(const FrameWatch&) = delete;

    /// Forgets the frames so far.
    void Reset();
    /// Adds "<prefix> worst ms", "<prefix> worst cpu ms", "<prefix> frames" and "<prefix> draw calls" to the counters.
    void Report(benchmark::State& state, std::string_view prefix) const;

    double WorstMilliseconds = 0;
    double WorstCpuMilliseconds = 0;
    int Frames = 0;
    int DrawCalls = 0;

private:
    void Watch(const Action& frame);

    const Host* m_Run = nullptr;
    std::unique_ptr<Batcher> m_Batcher;
};
