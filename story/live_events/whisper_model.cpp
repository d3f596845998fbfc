/*
 * Decides by rule and by chance whether a whisper comes, and writes played levels and catches into
 * the saved record. OnLevelStarted counts the level and clears the per-level state, so it has to
 * run before SpawnWhisper is asked. SpawnWhisper checks completion, the distance from the last
 * catch and the level's limits before its roll can count, and Collect turns a whisper in the air
 * into a catch. The day's level count ties them together: it sets the chance, and a late enough
 * catch starts it over.
 */
#include "story/live_events/whisper_model.h"

#include "flow/config/configs.h"
#include "flow/config/live_event_configs.h"
#include "flow/data/persistent_data.h"
#include "flow/save/player_save.h"
#include "framework/core/local_time.h"
#include "story/live_events/live_event_controller.h"

namespace Orvane::LiveEvents {
namespace {

/// The first level of a day gives a whisper nearly always.
constexpr float FIRST_LEVEL_CHANCE = 0.9f;
constexpr float BASE_CHANCE = 0.1f;
/// A catch after this many levels of the day starts the count over.
constexpr int DAY_LEVELS_KEPT_AFTER_CATCH = 2;

std::string_view Boolean(bool value) {
    return value ? "True" : "False";
}

// Compares calendar days, not elapsed time: 23:59 and 00:01 two minutes later are different days.
bool SameDay(LocalTime a, LocalTime b) {
    return std::chrono::floor<std::chrono::days>(a) == std::chrono::floor<std::chrono::days>(b);
}

int CurrentLevelNumber() {
    return PersistentData::CurrentLevel->Number;
}

} // namespace

WhisperModel::WhisperModel() {
    const std::optional<LocalTime> played = ParseLocalTime(LastDatePlayed());
    // A date that cannot be parsed leaves the count alone here; OnLevelStarted treats it as
    // another day.
    if (played && !SameDay(*played, LocalNow())) {
        SetDayLevelCount(0);
        SpawnCount = 0;
    }
}

Save::LiveEventSaveData& WhisperModel::LiveEventSaveData() const {
    return Save::PlayerSave::Instance()->LiveEventSaveData();
}

void WhisperModel::Log(std::string_view message) const {
    Engine::Log::Info("<{0}> {1}", "WhisperModel", message);
}

void WhisperModel::SetDayLevelCount(int count) {
    LiveEventSaveData().DayLevelCount = count;
    Save::PlayerSave::Instance()->SaveToCloud();
}

void WhisperModel::SetLastDatePlayed(std::string date) {
    LiveEventSaveData().LastDatePlayed = std::move(date);
    Save::PlayerSave::Instance()->SaveToCloud();
}

void WhisperModel::SetTotalWhispersCollected(int count) {
    LiveEventSaveData().TotalWhispersCollected = count;
    Save::PlayerSave::Instance()->SaveToCloud();
}

int WhisperModel::LEVEL_DIFFERENCE_UNTIL_NEXT_WHISPER_SPAWN() const {
    return LiveEventModel::WhisperControllerConfigs().cooldownBeforeSpawningWhisper;
}

int WhisperModel::MAX_WHISPER_TO_SPAWN_PER_LEVEL() const {
    return LiveEventModel::WhisperControllerConfigs().maxWhispersPerLevel;
}

float WhisperModel::WHISPER_SPAWN_PROBABILITY_BY_LEVEL() const {
    return LiveEventModel::WhisperControllerConfigs().whisperSpawnProbability;
}

bool WhisperModel::IsEventActive() const {
    const LiveEventController* controller = LiveEventController::Instance();
    return controller->Model && controller->Model->IsEventActive();
}

std::vector<int> WhisperModel::ExcerptsToBeCollected() const {
    const LiveEventController* controller = LiveEventController::Instance();
    return controller->Model ? controller->Model->ExcerptsToBeCollected() : std::vector<int>{};
}

std::vector<Excerpt> WhisperModel::AllExcerpts() const {
    return LiveEventModel::LiveEventConfigs().Excerpts();
}

/// The day is recorded with each level, so that the first level of another day starts its count over.
void WhisperModel::OnLevelStarted() {
    const LocalTime now = LocalNow();
    const std::optional<LocalTime> played = ParseLocalTime(LastDatePlayed());
    if (!played || !SameDay(*played, now)) {
        // Written straight to the record, since SetLastDatePlayed schedules the write. The zero
        // must come before the increment below, so that the day's first level counts as 1.
        LiveEventSaveData().DayLevelCount = 0;
        SetLastDatePlayed(FormatLocalTime(now));
    }
    SetDayLevelCount(DayLevelCount() + 1);
    CurveElapsedTime = 0;
    WhisperSpawned = false;
    IsGameplay = true;
    lastWhisperCollectedIndexInLevel = -1;
    SpawnCount = 0;
    CollectedWhisperCount = 0;
}

bool WhisperModel::SpawnWhisper() {
    if (LiveEventSaveData().HasCompleted) {
        return false;
    }
    // With a difference of 3, a catch on level 10 bars levels 7 to 13, as the distance is taken
    // without its sign, and 14 is the first above it that can roll. Before any catch there is no
    // level to measure from, so the total is tested first.
    if (TotalWhispersCollected() >= 1 &&
        std::abs(LastWhisperCollectedOnLevel() - CurrentLevelNumber()) <= LEVEL_DIFFERENCE_UNTIL_NEXT_WHISPER_SPAWN()) {
        return false;
    }
    const bool free = !WhisperSpawned && SpawnCount < MAX_WHISPER_TO_SPAWN_PER_LEVEL() && CollectedWhisperCount <= 0;
    Log(fmt::format("WhisperSpawned {0}, SpawnCount {1}, CollectedCount {2}\n{3}", Boolean(WhisperSpawned), SpawnCount,
                    CollectedWhisperCount, Boolean(free)));
    bool spawn = false;
    if (free) {
        const int count = DayLevelCount();
        Log(fmt::format("DayLevelCount {0}", count));
        const float draw = Random::Range(0.0f, 1.0f);
        if (count == 1) {
            Log(fmt::format("decision {0}", draw));
            spawn = draw < FIRST_LEVEL_CHANCE;
        } else if (count >= 2) {
            // With a configured 0.2, the day's third level gives 0.2 * 3 + 0.1 = 0.7; the fifth
            // gives 1.1, which no draw can miss.
            const float chance = WHISPER_SPAWN_PROBABILITY_BY_LEVEL() * static_cast<float>(count) + BASE_CHANCE;
            Log(fmt::format("spawnProbability {0}, decision {1}", chance, draw));
            spawn = draw < chance;
        }
    }
    WhisperSpawned = spawn;
    if (spawn) {
        ++SpawnCount;
    }
    Log(fmt::format("WhisperSpawned {0}", Boolean(spawn)));
    return spawn;
}

bool WhisperModel::Collect() {
    if (!WhisperSpawned) {
        return false;
    }
    WhisperSpawned = false;
    ++CollectedWhisperCount;
    CurveElapsedTime = 0;
    // This setter schedules no write of its own; the total's setter below does.
    SetLastWhisperCollectedOnLevel(CurrentLevelNumber());
    SetTotalWhispersCollected(TotalWhispersCollected() + 1);
    // A catch on the day's third level sets 0, so the next level counts as 1 again; a catch on the
    // first or second leaves the count growing.
    if (DayLevelCount() > DAY_LEVELS_KEPT_AFTER_CATCH) {
        SetDayLevelCount(0);
    }
    return true;
}

} // namespace Orvane::LiveEvents
