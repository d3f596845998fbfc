#pragma once

#include "engine/engine.h"
#include "flow/save/record_lists.h"
#include "framework/core/local_time.h"

namespace Orvane::Save {

/// The player's part in one live event.
struct LiveEventSaveData {
    std::string Title;                  ///< in English
    std::vector<int> ExcerptsCollected; ///< in the order they were found
    std::string EventStartDateTime;
    bool HasCompleted = false;
    bool ShownEventPopUp = false;
    bool ShownCompleteMessage = false;
    int TotalWhispersCollected = 0; ///< over all events
    std::string LastDatePlayed;
    int DayLevelCount = 0;
    int LastWhisperCollectedOnLevel = 0;
    bool HasShownIntroScreen = false;
    bool RewardsGranted = false; ///< the completed message's rewards, which an event pays once

    RECORD_FIELDS(Title, ExcerptsCollected, EventStartDateTime, HasCompleted, ShownEventPopUp, ShownCompleteMessage,
                  TotalWhispersCollected, LastDatePlayed, DayLevelCount, LastWhisperCollectedOnLevel,
                  HasShownIntroScreen, RewardsGranted)
    bool operator==(const LiveEventSaveData&) const = default;

    static std::optional<LocalTime> GetDateTime(std::string_view text) { return ParseLocalTime(text); }

    /// The record of the event that starts later wins whole. One without a start date always yields. Two records of
    /// the same event, played on two devices, are joined: what was found or shown on either is kept.
    void Merge(const LiveEventSaveData& incoming);
    std::string ToString() const;

private:
    /// Of the same start; a record that has no title yet is of any event.
    bool IsSameEvent(const LiveEventSaveData& other) const;
    void Join(const LiveEventSaveData& incoming);
};

} // namespace Orvane::Save
