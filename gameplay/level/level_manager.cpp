/*
 * Routes a request either to the packaged content or to the generator. The story route finishes
 * within the call, while the infinite one runs as a routine and gets its level through a
 * subscription to the worker. Both stop an earlier generation before they go on, and both end by
 * storing the id, index and level and announcing them at the end of the frame.
 */
#include "gameplay/level/level_manager.h"

#include "flow/data/persistent_data.h"
#include "flow/game/game_manager.h"
#include "framework/core/delayed_calls.h"
#include "gameplay/content/packages_data.h"
#include "gameplay/level/load.h"
#include "levelgen/generator/worker.h"

#include <charconv>

using Orvane::LevelGenerator::Worker;

namespace {

constexpr char BATCH_SEPARATOR = '_';

// The number must take up the whole text: "12" gives 12, while "12a" and an empty text give
// nothing.
std::optional<int> WholeNumber(std::string_view text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

} // namespace

void LevelManager::OnEnable() {
    Listen(GameManager::OnLoadGameplay, &LevelManager::LoadGameplay);
}

void LevelManager::LoadGameplay(const LevelID& level) {
    if (level.IsInfinite()) {
        LoadInfiniteLevel(level.Pack, level.Number);
    } else {
        LoadStoryLevel(level.Pack, level.Number, true);
    }
}

bool LevelManager::LoadStoryLevel(const std::string& packageID, int levelNumber, bool forceNumber) {
    const PackagesData* content = PersistentData::PackagesData();
    LevelIndex index;
    const GameplayData* data =
        content ? content->Level(packageID, levelNumber, index.Pack, index.Level, forceNumber) : nullptr;
    // Tested before StopGenerating, so a request for an unknown level also leaves a running
    // generation alone.
    if (!data) {
        return false;
    }
    StopGenerating();
    CurrentLevelIDT = {packageID, data->LevelNumber};
    CurrentLevelIndexT = index;
    CurrentLevel = Load::Game(*data);
    AnnounceAtEndOfFrame();
    return true;
}

void LevelManager::LoadInfiniteLevel(const std::string& packageID, int levelNumber) {
    if (std::ranges::count(packageID, BATCH_SEPARATOR) != 1) {
        Log::Error("Incorrect batch!");
        return;
    }
    StopGenerating();
    // The count above ensures that the separator is found. "Infinite_1" becomes the key "Infinite"
    // and the batch "1".
    const std::size_t separator = packageID.find(BATCH_SEPARATOR);
    m_Generating = StartRoutine(Generate(packageID.substr(0, separator), packageID.substr(separator + 1), levelNumber));
}

// The strings are taken by value because the routine outlives the call that starts it, and the
// substrings passed in are temporaries.
Routine LevelManager::Generate(std::string batchKey, std::string batchID, int levelNumber) {
    m_Delivery = Worker::Instance()->GameplayLoaded.Add(this, &LevelManager::OnInfiniteLevelLoaded);
    co_await Worker::Instance()->GenerateLevel(batchKey, batchID, levelNumber, true);
    // OnInfiniteLevelLoaded empties m_Delivery, so a subscription that is still held after the
    // wait means that nothing was delivered.
    if (m_Delivery) {
        // The generator has logged why no level came. The player must not be left waiting for one.
        StopListening();
        InfiniteLevelNotMade.Raise(levelNumber);
        GameManager::Instance()->LoadInfiniteScreen(false);
    }
}

void LevelManager::StopGenerating() {
    m_Generating.Stop();
    StopListening();
}

void LevelManager::StopListening() {
    if (m_Delivery) {
        std::exchange(m_Delivery, std::nullopt)->Cancel();
    }
}

void LevelManager::OnInfiniteLevelLoaded(const std::string& batchKey, const std::string& batchID, int levelNumber,
                                         std::shared_ptr<Level> level) {
    StopListening();
    CurrentLevelIDT = {batchKey, levelNumber};
    if (const std::optional<int> batch = WholeNumber(batchID)) {
        CurrentLevelIndexT = {*batch, levelNumber};
        CurrentLevel = std::move(level);
        AnnounceAtEndOfFrame();
    }
}

void LevelManager::AnnounceAtEndOfFrame() {
    // A copy, so that every handler hears the same id even if one of them loads another level.
    DelayedCallsManager::WaitForEndOfFrame(Bind(this, [this] { LevelLoaded.Raise(LevelID(CurrentLevelIDT)); }));
}
