// What keeping a live event's message costs the frame that takes it: the screen drawn, captured and encoded, as the
// picture for the album and as the one to share.

#include "tests/support/stage.h"

#include <benchmark/benchmark.h>

namespace {

void MessagePictureKept(benchmark::State& state) {
    Stage stage;
    stage.Step();
    const bool share = state.range(0) != 0;
    Int2 size{0, 0};
    for ([[maybe_unused]] auto iteration : state) {
        const Bitmap picture = Screen::Capture();
        size = {picture.Width, picture.Height};
        benchmark::DoNotOptimize(share ? picture.EncodePng() : picture.EncodeJpeg());
    }
    state.SetLabel(fmt::format("{0}, {1}x{2}", share ? "png, shared" : "jpeg, saved", size.x, size.y));
}
BENCHMARK(MessagePictureKept)->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
