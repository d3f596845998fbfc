// What folding a large stored save into the one in memory costs the frame that it falls in: 100,000 devices and
// 200,000 story levels, in one pack or spread over 100,000 packs, merged into a new record (as at start) and into one
// that holds them already (as when the cloud sends the same again). The log is written to its file, as in the game.
// Beside it, what decoding the stored text of such a save costs.

#include "flow/save/player_save.h"
#include "platform/device/log_file.h"
#include "tests/support/stage.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int DEVICES = 100'000;
constexpr int LEVELS = 200'000;
constexpr int SPREAD_PACKS = 100'000;

Orvane::Save::CloudSaveData LargeSave(bool spread) {
    Orvane::Save::CloudSaveData save;
    for (int device = 0; device < DEVICES; ++device) {
        save.DeviceInfoSaveData.DevicesUsed.push_back(fmt::format("device-{0:08}", device));
    }
    const int packs = spread ? SPREAD_PACKS : 1;
    for (int pack = 0; pack < packs; ++pack) {
        Orvane::Save::LevelPackageSaveData& record = save.LevelPackagesSave.LevelPackagesSaveData.emplace_back();
        // Numbered from the top, so that a merge has the order to mend.
        record.PackageID = std::to_string(packs - 1 - pack);
        record.IsUnlocked = true;
        for (int level = LEVELS / packs - 1; level >= 0; --level) {
            record.Levels.push_back({level, 3, true});
        }
    }
    return save;
}

void LargeSaveMerged(benchmark::State& state) {
    const TempFolder folder;
    const Platform::LogFile log(folder.Path, false);
    const bool spread = state.range(0) != 0;
    const bool again = state.range(1) != 0;
    const Orvane::Save::CloudSaveData incoming = LargeSave(spread);
    Orvane::Save::CloudSaveData merged;
    merged.Merge(incoming);
    for ([[maybe_unused]] auto iteration : state) {
        state.PauseTiming();
        Orvane::Save::CloudSaveData own = again ? merged : Orvane::Save::CloudSaveData();
        state.ResumeTiming();
        benchmark::DoNotOptimize(own.Merge(incoming));
        state.PauseTiming();
        own = {};
        state.ResumeTiming();
    }
    state.SetLabel(fmt::format("{0}, {1}", spread ? "100000 packs" : "one pack", again ? "again" : "into a new save"));
}
BENCHMARK(LargeSaveMerged)
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({1, 0})
    ->Args({1, 1})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

/// The rest of what the frame at start pays for such a save: the stored text decoded into a record.
void LargeSaveRead(benchmark::State& state) {
    const Orvane::Save::CloudSaveData save = LargeSave(state.range(0) != 0);
    const std::string text = Orvane::Save::PlayerSave::GetEncryptedString(&save);
    for ([[maybe_unused]] auto iteration : state) {
        benchmark::DoNotOptimize(Orvane::Save::PlayerSave::GetDecryptedObject<Orvane::Save::CloudSaveData>(text));
    }
    state.SetLabel(fmt::format("{0}, {1} bytes", state.range(0) != 0 ? "100000 packs" : "one pack", text.size()));
}
BENCHMARK(LargeSaveRead)->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
