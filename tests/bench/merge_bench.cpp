// What folding a large stored save into the one in memory costs the frame that it falls in: 100,000 devices and
// 200,000 story levels, in one pack or spread over 100,000 packs, merged into a new record (as at start) and into one
// that holds them already (as when the cloud sends the same again). The log is written to its file, as in the game.
// Beside it, what decoding the stored text of such a save costs, and the slowest frame of a start of the game with
// one such save on the device and another in the cloud.

#include "flow/save/player_save.h"
#include "flow/startup/consent_controller.h"
#include "framework/prefs/ph_player_prefs.h"
#include "platform/device/log_file.h"
#include "platform/game_services/folder_game_services.h"
#include "platform/storage/files.h"
#include "tests/bench/frames.h"
#include "tests/playtest/playtest.h"

#include <benchmark/benchmark.h>

#include <thread>

namespace {

constexpr int DEVICES = 100'000;
constexpr int LEVELS = 200'000;
constexpr int SPREAD_PACKS = 100'000;

Orvane::Save::CloudSaveData LargeSave(bool spread, std::string_view devices = "device") {
    Orvane::Save::CloudSaveData save;
    for (int device = 0; device < DEVICES; ++device) {
        save.DeviceInfoSaveData.DevicesUsed.push_back(fmt::format("{0}-{1:08}", devices, device));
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

/// The game from its first frame to some seconds into the main scene, paced as the window paces it, with a large save
/// stored on the device and another, of other devices, waiting in the cloud. Its time is the slowest frame's.
void LargeSaveStarted(benchmark::State& state) {
    using PorthavenFramework::VisualIdentity::Consent::Scripts::ConsentController;
    constexpr double SECONDS = 6;
    for ([[maybe_unused]] auto iteration : state) {
        Playtest test({.Paced = true});
        std::optional<FrameWatch> watch(std::in_place);
        test.Start([] {
            using Orvane::Save::PlayerSave;
            PhPlayerPrefs::SetBool(ConsentController::PRIVACY_ACCEPTED, true);
            PhPlayerPrefs::SetInt(PorthavenFramework::Core::RuntimeConstants::ConsentAsked, 1);
            const Orvane::Save::CloudSaveData own = LargeSave(false);
            PlayerPrefsService(PlayerSave::CLOUD_KEY).SetSave(PlayerSave::GetEncryptedString(&own));
            const Orvane::Save::CloudSaveData other = LargeSave(false, "other");
            const Platform::Path cloud = Platform::FolderGameServices::FileOf(std::string(PlayerSave::CLOUD_KEY));
            Platform::Files::Current().MakeFolder(cloud.parent_path());
            Platform::Files::Current().Replace(cloud, PlayerSave::GetEncryptedString(&other));
        });
        const auto start = std::chrono::steady_clock::now();
        for (int frame = 1; frame <= static_cast<int>(SECONDS / Stage::FRAME); ++frame) {
            test->Step();
            std::this_thread::sleep_until(start + std::chrono::duration<double>(frame * Stage::FRAME));
        }
        const Orvane::Save::PlayerSave* save = Orvane::Save::PlayerSave::Existing();
        if (!save || save->CloudSaveData.DeviceInfoSaveData.DevicesUsed.size() < 2 * DEVICES) {
            state.SkipWithError("the two saves were not merged in the time");
        }
        state.SetIterationTime(watch->WorstMilliseconds / 1000);
        watch->Report(state, "start");
        watch.reset();
        test.Quit();
    }
}
BENCHMARK(LargeSaveStarted)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
