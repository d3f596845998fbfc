// The first dialogue in Chinese, from a cold start: every glyph of it is new, and a glyph takes milliseconds to make.
// Reports the slowest of its frames, which must stay under 16 ms.

#include "app/game.h"
#include "engine/render/batcher.h"
#include "platform/device/locale.h"
#include "story/dialogue/dialogue_controller.h"
#include "tests/bench/frames.h"

#include <chrono>

namespace {

/// A reader who taps on at a steady pace.
constexpr int FRAMES_BETWEEN_TAPS = 45;
constexpr int MOST_FRAMES = 60 * 60;

enum class Reading { NotYet, Reading, Done };

Reading DialogueReading() {
    const DialogueController* dialogue = DialogueController::Existing();
    if (!dialogue || (!dialogue->IsPlaying() && dialogue->HoldsTheBoard())) {
        return Reading::NotYet;
    }
    return dialogue->HoldsTheBoard() ? Reading::Reading : Reading::Done;
}

void FirstChineseDialogue(benchmark::State& state) {
    using Milliseconds = std::chrono::duration<double, std::milli>;
    for ([[maybe_unused]] auto iteration : state) {
        Stage stage;
        Platform::Locale::Install("zh", "CN");
        StartGame({.Scene = "MainScene"});
        Batcher batcher;
        double worst = 0;
        int read = 0;
        for (int frame = 0; frame < MOST_FRAMES; ++frame) {
            const Reading reading = DialogueReading();
            if (reading == Reading::Done) {
                break;
            }
            if (reading == Reading::Reading && ++read % FRAMES_BETWEEN_TAPS == 0) {
                Input::QueuePress(Screen::Size() / 2.0f);
                Input::QueueRelease(Screen::Size() / 2.0f);
            }
            // As the game does, each frame is drawn, so the scene's other glyphs are made before the dialogue's.
            const auto start = std::chrono::steady_clock::now();
            stage.Step();
            benchmark::DoNotOptimize(batcher.Build(Screen::Size() / 2.0f).QuadCount());
            const double took = Milliseconds(std::chrono::steady_clock::now() - start).count();
            worst = reading == Reading::Reading ? std::max(worst, took) : worst;
        }
        if (DialogueReading() != Reading::Done) {
            state.SkipWithError("the dialogue did not end");
        }
        state.counters["worst frame ms"] = worst;
        state.counters["frames read"] = read;
    }
}
BENCHMARK(FirstChineseDialogue)->Iterations(1)->UseRealTime();

} // namespace
