#pragma once
// The two roots of what the game remembers. Their fields' names are the stored format: add to them, but never rename.

#include "flow/save/collectibles_save_data.h"
#include "flow/save/level_progress.h"
#include "flow/save/live_event_save_data.h"
#include "flow/save/power_ups_save_data.h"
#include "flow/save/small_records.h"
#include "framework/save/base_save_data.h"

namespace Orvane::Save {

/// The settings of this device.
struct LocalSaveData : BaseSaveData {
    bool Sounds = true;
    bool Haptics = true;
    bool Sfx = true;
    bool Music = true;
    bool Ambience = true;
    bool AutoAuthenticateSocial = true;
    bool HintsTutorialShown = false;
    std::vector<std::string> CrossPromoClicked;

    RECORD_FIELDS(Sounds, Haptics, Sfx, Music, Ambience, AutoAuthenticateSocial, HintsTutorialShown, CrossPromoClicked)

    void SetCrossPromoClicked(const std::string& bundleID) { Lists::AddOnce(CrossPromoClicked, bundleID); }
    bool GetCrossPromoClicked(const std::string& bundleID) const { return Lists::Has(CrossPromoClicked, bundleID); }

    /// The stored switches win. Never counts as newer.
    bool Merge(const BaseSaveData& data) override;
};

/// The progress, which all of the player's devices share.
struct CloudSaveData : BaseSaveData {
    int HalfNotificationScheduledCount = 0;
    std::string UaSource;
    bool IsPlayingExpedition = false; ///< infinite mode was played last
    int TotalWhisperCollected = 0;
    Save::LevelPackagesSave LevelPackagesSave;
    CollectiblesSaveData CollectiblesSave;
    Save::RateSaveData RateSaveData;
    Save::NotificationsSaveData NotificationsSaveData;
    Save::LiveEventSaveData LiveEventSaveData;
    Save::DeviceInfoSaveData DeviceInfoSaveData;
    Save::PowerUpsSaveData PowerUpsSaveData;
    Save::FTUESaveData FTUESaveData;
    Save::InfiniteSaveData InfiniteSaveData;

    RECORD_FIELDS(HalfNotificationScheduledCount, UaSource, IsPlayingExpedition, TotalWhisperCollected,
                  LevelPackagesSave, CollectiblesSave, RateSaveData, NotificationsSaveData, LiveEventSaveData,
                  DeviceInfoSaveData, PowerUpsSaveData, FTUESaveData, InfiniteSaveData)

    bool operator==(const CloudSaveData&) const = default;

    /// Only story and infinite progress count as newer.
    bool Merge(const BaseSaveData& data) override;
    static void LogMerge(bool merge, std::string_view log);
};

} // namespace Orvane::Save
