/*
 * Holds the small records of the save, each with its own rule for joining two copies. Lists take
 * in the entries they lack, counters keep the larger value, and flags stick once they have left
 * their default. Merging the same copy again therefore changes nothing, and callers can compare a
 * record before and after to see whether it gained. A new field joins the defaulted comparison by
 * itself, but must be added to Merge by hand, or the incoming value is dropped.
 */
#pragma once
// The save's flags, counters and lists of things seen.

#include "engine/engine.h"
#include "flow/save/record_lists.h"

namespace Orvane::Save {

// Rating prompts: whether they are on, and the last one shown.
struct RateSaveData {
    bool Enabled = true;
    int LastRateMessageShown = 0;

    RECORD_FIELDS(Enabled, LastRateMessageShown)
    bool operator==(const RateSaveData&) const = default;

    void Merge(const RateSaveData& incoming) {
        // Off wins: true merged with false gives false on both sides, and no later merge can turn
        // it on again.
        Enabled &= incoming.Enabled;
        // The larger value wins, so an older copy cannot set the marker back: 4 merged with 2
        // stays 4.
        LastRateMessageShown = std::max(LastRateMessageShown, incoming.LastRateMessageShown);
    }
};

// The ids of clicked notifications, kept as a list without repeats.
struct NotificationsSaveData {
    std::vector<int> NotificationsClicked;

    RECORD_FIELDS(NotificationsClicked)
    bool operator==(const NotificationsSaveData&) const = default;

    void SetNotificationClicked(int id) { Lists::AddOnce(NotificationsClicked, id); }
    bool GetNotificationClicked(int id) const { return Lists::Has(NotificationsClicked, id); }
    void Merge(const NotificationsSaveData& incoming) {
        // A union: own {1, 2} with incoming {2, 3} ends up holding 1, 2 and 3. An id missing from
        // the incoming copy is not removed here.
        Lists::AddEachOnce(NotificationsClicked, incoming.NotificationsClicked);
    }
};

// The ids of devices that have used this save; merging two copies gathers the devices of both.
struct DeviceInfoSaveData {
    std::vector<std::string> DevicesUsed;

    RECORD_FIELDS(DevicesUsed)
    bool operator==(const DeviceInfoSaveData&) const = default;

    void SetDeviceUsed(const std::string& deviceID) { Lists::AddOnce(DevicesUsed, deviceID); }
    void Merge(const DeviceInfoSaveData& incoming) { Lists::AddEachOnce(DevicesUsed, incoming.DevicesUsed); }
};

/// Which first-time explanations the player has seen.
struct FTUESaveData {
    bool ShownHTCFTUE = false;
    bool ShownCollectiblesUnlockedFTUE = false;
    bool ShownRotateFTUE = false;
    bool ShownInfinitePopUp = false;
    bool LiveEventFTUE = false;

    RECORD_FIELDS(ShownHTCFTUE, ShownCollectiblesUnlockedFTUE, ShownRotateFTUE, ShownInfinitePopUp, LiveEventFTUE)
    bool operator==(const FTUESaveData&) const = default;

    void Merge(const FTUESaveData& incoming) {
        // Each flag can go from false to true here but not back, so an explanation seen in either
        // copy counts as seen.
        ShownHTCFTUE |= incoming.ShownHTCFTUE;
        ShownCollectiblesUnlockedFTUE |= incoming.ShownCollectiblesUnlockedFTUE;
        ShownRotateFTUE |= incoming.ShownRotateFTUE;
        ShownInfinitePopUp |= incoming.ShownInfinitePopUp;
        LiveEventFTUE |= incoming.LiveEventFTUE;
    }
};

// Neither root record holds these last two, so they are not stored.

struct RewardedLevelsSaveData {
    int LastRewardedLevelPlayed = 0;
    int RewardedLevelPlayedTodayCount = 0;

    RECORD_FIELDS(LastRewardedLevelPlayed, RewardedLevelPlayedTodayCount)
    bool operator==(const RewardedLevelsSaveData&) const = default;

    void Merge(const RewardedLevelsSaveData& incoming) {
        LastRewardedLevelPlayed = std::max(LastRewardedLevelPlayed, incoming.LastRewardedLevelPlayed);
        // The maximum, not the sum: 2 and 3 give 3. Adding would count the same plays again at
        // every repeated merge.
        RewardedLevelPlayedTodayCount = std::max(RewardedLevelPlayedTodayCount, incoming.RewardedLevelPlayedTodayCount);
    }
};

// The ids of special levels already played, joined as a union like the other lists here.
struct SpecialLevelsSaveData {
    std::vector<int> SpecialLevelsPlayed;

    RECORD_FIELDS(SpecialLevelsPlayed)
    bool operator==(const SpecialLevelsSaveData&) const = default;

    void SetSpecialLevelPlayed(int id) { Lists::AddOnce(SpecialLevelsPlayed, id); }
    bool GetSpecialLevelPlayed(int id) const { return Lists::Has(SpecialLevelsPlayed, id); }
    void Merge(const SpecialLevelsSaveData& incoming) {
        Lists::AddEachOnce(SpecialLevelsPlayed, incoming.SpecialLevelsPlayed);
    }
};

} // namespace Orvane::Save
