#pragma once
// When a whisper may drift over an infinite level, and what catching one does to the record. The chance grows with
// every level played since the last catch, a catch holds further whispers off for a few levels, and a level gives at
// most one catch.

#include "flow/save/live_event_save_data.h"

struct Excerpt;
class WhisperControllerConfigs;

namespace Orvane::LiveEvents {

class WhisperModel {
public:
    /// Starts the count of the day's levels over when the record last played on another day.
    WhisperModel();

    /// Each maps the flight's time, from 0 to 1, to a coordinate in units of 750 points.
    Curve XCurve;
    Curve YCurve;
    /// Of the flight, from 0 to 1.
    float CurveElapsedTime = 0;
    /// A whisper is in the air and can be caught.
    bool WhisperSpawned = false;
    bool IsGameplay = false;
    int SpawnCount = 0;
    int CollectedWhisperCount = 0;

    /// The excerpt that this level revealed; -1 for none.
    int LastWhisperCollectedIndexInLevel() const { return lastWhisperCollectedIndexInLevel; }
    int lastWhisperCollectedIndexInLevel = -1;

    // The record's counts. Each setter but the last schedules a write.
    int DayLevelCount() const { return LiveEventSaveData().DayLevelCount; }
    void SetDayLevelCount(int count);
    const std::string& LastDatePlayed() const { return LiveEventSaveData().LastDatePlayed; }
    void SetLastDatePlayed(std::string date);
    int TotalWhispersCollected() const { return LiveEventSaveData().TotalWhispersCollected; }
    void SetTotalWhispersCollected(int count);
    int LastWhisperCollectedOnLevel() const { return LiveEventSaveData().LastWhisperCollectedOnLevel; }
    void SetLastWhisperCollectedOnLevel(int level) { LiveEventSaveData().LastWhisperCollectedOnLevel = level; }

    int LEVEL_DIFFERENCE_UNTIL_NEXT_WHISPER_SPAWN() const;
    int MAX_WHISPER_TO_SPAWN_PER_LEVEL() const;
    float WHISPER_SPAWN_PROBABILITY_BY_LEVEL() const;

    bool IsEventActive() const;
    std::vector<int> ExcerptsToBeCollected() const;
    std::vector<Excerpt> AllExcerpts() const;

    /// A level has been loaded, story or infinite.
    void OnLevelStarted();
    /// Whether a whisper comes now; when it does, it counts as spawned.
    bool SpawnWhisper();
    /// False when no whisper was in the air to catch.
    bool Collect();

private:
    Save::LiveEventSaveData& LiveEventSaveData() const;
    void Log(std::string_view message) const;
};

} // namespace Orvane::LiveEvents
