// What writing the progress costs the frame that it falls in, on the real disk, by the number of infinite levels won.

#include "flow/save/player_save.h"
#include "platform/desktop.h"
#include "tests/support/stage.h"

#include <benchmark/benchmark.h>

namespace {

void ProgressWritten(benchmark::State& state) {
    const TempFolder folder;
    Stage stage;
    Platform::Desktop::Install({.DataFolder = folder.Path, .SettingsFolder = folder.Path});
    PlayerPrefsService store(PlayerSave::CLOUD_KEY);
    Orvane::Save::CloudSaveData progress;
    for (int level = 0; level < state.range(0); ++level) {
        progress.InfiniteSaveData.InfiniteLevelSaveData.push_back({level, 3, true});
    }
    for ([[maybe_unused]] auto iteration : state) {
        ++progress.TotalWhisperCollected;
        store.SetSave(PlayerSave::GetEncryptedString(&progress));
    }
}
BENCHMARK(ProgressWritten)->Arg(100)->Arg(5000)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
