// What saving the progress costs the frame's thread, on the real disk, by the number of infinite levels won: the frame
// that hands the record over and the one that stores its text, a frame's time apart as in the game. The text is made,
// and the file written and synced, beside the frames.

#include "flow/save/player_save.h"
#include "platform/desktop.h"
#include "tests/support/stage.h"

#include <benchmark/benchmark.h>
#include <thread>

namespace {

void ProgressWritten(benchmark::State& state) {
    const TempFolder folder;
    Stage stage;
    Platform::Desktop::Install({.DataFolder = folder.Path, .SettingsFolder = folder.Path});
    auto& save = stage.Build([](Object& root) -> PlayerSave& { return root.Add<PlayerSave>(); });
    save.Initialize(std::make_unique<PlayerPrefsService>(PlayerSave::CLOUD_KEY),
                    std::make_unique<PlayerPrefsService>(PlayerSave::LOCAL_KEY));
    for (int level = 0; level < state.range(0); ++level) {
        save.InfiniteSaveData().InfiniteLevelSaveData.push_back({level, 3, true});
    }
    const PlayerPrefsService stored(PlayerSave::CLOUD_KEY);
    for ([[maybe_unused]] auto iteration : state) {
        state.PauseTiming();
        stage.Wait(2 * PlayerSave::CLOUD_SAVE_DELAY);
        save.SetTotalWhisperCollected(save.TotalWhisperCollected() + 1);
        const std::string before = stored.GetSave();
        state.ResumeTiming();

        stage.Step();
        state.PauseTiming();
        std::this_thread::sleep_for(std::chrono::duration<double>(Stage::FRAME));
        state.ResumeTiming();
        stage.Step();

        state.PauseTiming();
        if (stored.GetSave() == before) {
            state.SkipWithError("the progress was not stored in the two frames");
        }
        state.ResumeTiming();
    }
    Platform::Files::Current().Finish();
}
BENCHMARK(ProgressWritten)->Arg(100)->Arg(5000)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
