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

/// Frames that are updated and batched, but not rasterised. Reports the most "draw calls" and "quads" of any.
/// `beforeFrame` may queue input, and is measured with the frame.
void MeasureBatchedFrames(benchmark::State& state, Stage& stage, const std::function<void()>& beforeFrame = {});

/// Frames that are also rasterised and read back. Register it with UseRealTime, and with MeasureProcessCPUTime to
/// see the work of a software rasteriser's threads.
void MeasureDrawnFrames(benchmark::State& state, Stage& stage, const std::function<void()>& beforeFrame = {});
