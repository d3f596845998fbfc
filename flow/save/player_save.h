/*
 * Puts typed getters and setters over the cloud and local records that the base class holds.
 * Simple progress fields go through SetInCloud and device settings through SetLocally, which
 * assign the field and then call the sync of that record. The records returned by reference bypass
 * both, which is why SaveToCloud is public.
 */
#pragma once
// The one door to what the game remembers. A setter schedules the write of the record that its field is in. The nested
// records are handed out live: change them in place, then call SaveToCloud.

#include "flow/save/save_data.h"
#include "framework/save/base_player_save.h"

namespace Orvane::Save {

// Within the class, CloudSaveData and LocalSaveData name the inherited members, not the types
// given as template arguments.
class PlayerSave : public BasePlayerSave<CloudSaveData, LocalSaveData> {
public:
    /// The preference keys of the two records; the first also names the saved game.
    static constexpr std::string_view CLOUD_KEY = "Orvane.Cloud.Save";
    // A different key would leave what is stored under the old one unread.
    static constexpr std::string_view LOCAL_KEY = "Orvane.Local.Save";

    /// The main scene holds it. Code that can run before that scene, or after it, asks Existing instead.
    static PlayerSave* Instance();
    // The cast is unchecked, so the object that the base finds has to be a PlayerSave. Null stays
    // null, and Instance relies on that to decide whether to create one.
    static PlayerSave* Existing() { return static_cast<PlayerSave*>(BasePlayerSave::Existing()); }
    using BasePlayerSave::ReadAhead;
    /// Starts reading the stored progress while the game starts.
    static void ReadAhead() { ReadAhead(PlayerPrefsService(CLOUD_KEY)); }

    // The return type is written with Save:: where the method has the same name as its type, which
    // it would otherwise hide.
    Save::LevelPackagesSave& LevelPackagesSave() { return CloudSaveData.LevelPackagesSave; }
    CollectiblesSaveData& CollectiblesSave() { return CloudSaveData.CollectiblesSave; }
    // A reference to one of its power-ups may go stale when a type is added, and GetPowerUpData
    // adds one for a type not yet there.
    PowerUpsSaveData& PowerUpsSave() { return CloudSaveData.PowerUpsSaveData; }
    Save::InfiniteSaveData& InfiniteSaveData() { return CloudSaveData.InfiniteSaveData; }
    Save::LiveEventSaveData& LiveEventSaveData() { return CloudSaveData.LiveEventSaveData; }
    void SaveToCloud() { SyncCloud(); }

    // Progress.
    bool IsPlayingExpedition() const { return CloudSaveData.IsPlayingExpedition; }
    void SetIsPlayingExpedition(bool value) { SetInCloud(CloudSaveData.IsPlayingExpedition, value); }
    // A count of its own, apart from TotalWhispersCollected in LiveEventSaveData: setting this one
    // leaves that one as it is.
    int TotalWhisperCollected() const { return CloudSaveData.TotalWhisperCollected; }
    void SetTotalWhisperCollected(int value) { SetInCloud(CloudSaveData.TotalWhisperCollected, value); }
    int HalfNotificationScheduledCount() const { return CloudSaveData.HalfNotificationScheduledCount; }
    void SetHalfNotificationScheduledCount(int value) {
        SetInCloud(CloudSaveData.HalfNotificationScheduledCount, value);
    }
    const std::string& UaSource() const { return CloudSaveData.UaSource; }
    // Taken by value and moved on, so a temporary string reaches the field without being copied.
    void SetUaSource(std::string value) { SetInCloud(CloudSaveData.UaSource, std::move(value)); }
    bool RateMessageEnabled() const { return CloudSaveData.RateSaveData.Enabled; }
    void SetRateMessageEnabled(bool value) { SetInCloud(CloudSaveData.RateSaveData.Enabled, value); }
    int LastRateMessageShown() const { return CloudSaveData.RateSaveData.LastRateMessageShown; }
    void SetLastRateMessageShown(int value) { SetInCloud(CloudSaveData.RateSaveData.LastRateMessageShown, value); }

    bool ShownHTCFTUE() const { return CloudSaveData.FTUESaveData.ShownHTCFTUE; }
    void SetShownHTCFTUE(bool value) { SetInCloud(CloudSaveData.FTUESaveData.ShownHTCFTUE, value); }
    bool ShownRotateFTUE() const { return CloudSaveData.FTUESaveData.ShownRotateFTUE; }
    void SetShownRotateFTUE(bool value) { SetInCloud(CloudSaveData.FTUESaveData.ShownRotateFTUE, value); }
    bool ShownCollectiblesUnlockedFTUE() const { return CloudSaveData.FTUESaveData.ShownCollectiblesUnlockedFTUE; }
    void SetShownCollectiblesUnlockedFTUE(bool value) {
        SetInCloud(CloudSaveData.FTUESaveData.ShownCollectiblesUnlockedFTUE, value);
    }
    bool LiveEventFTUE() const { return CloudSaveData.FTUESaveData.LiveEventFTUE; }
    void SetLiveEventFTUE(bool value) { SetInCloud(CloudSaveData.FTUESaveData.LiveEventFTUE, value); }
    bool ShownInfinitePopUp() const { return CloudSaveData.FTUESaveData.ShownInfinitePopUp; }
    void SetShownInfinitePopUp(bool value) { SetInCloud(CloudSaveData.FTUESaveData.ShownInfinitePopUp, value); }

    int GetNotificationClickedCount() const;
    bool GetNotificationClicked(int id) const { return CloudSaveData.NotificationsSaveData.GetNotificationClicked(id); }
    // Defined apart from SetInCloud, as it goes through a method of the nested record instead of
    // assigning one field; it calls SyncCloud itself.
    void SetNotificationClicked(int id);
    int GetDevicesUsedCount() const;
    void SetDeviceUsed(const std::string& deviceID);

    // This device's settings.
    bool SoundsEnabled() const { return LocalSaveData.Sounds; }
    void SetSoundsEnabled(bool value) { SetLocally(LocalSaveData.Sounds, value); }
    bool HapticsEnabled() const { return LocalSaveData.Haptics; }
    void SetHapticsEnabled(bool value) { SetLocally(LocalSaveData.Haptics, value); }
    bool SfxEnabled() const { return LocalSaveData.Sfx; }
    void SetSfxEnabled(bool value) { SetLocally(LocalSaveData.Sfx, value); }
    bool MusicEnabled() const { return LocalSaveData.Music; }
    void SetMusicEnabled(bool value) { SetLocally(LocalSaveData.Music, value); }
    bool AmbienceEnabled() const { return LocalSaveData.Ambience; }
    void SetAmbienceEnabled(bool value) { SetLocally(LocalSaveData.Ambience, value); }
    bool AutoAuthenticateSocial() const { return LocalSaveData.AutoAuthenticateSocial; }
    void SetAutoAuthenticateSocial(bool value) { SetLocally(LocalSaveData.AutoAuthenticateSocial, value); }
    bool HintsTutorialShown() const { return LocalSaveData.HintsTutorialShown; }
    void SetHintsTutorialShown(bool value) { SetLocally(LocalSaveData.HintsTutorialShown, value); }
    bool GetCrossPromoClicked(const std::string& bundleID) const {
        return LocalSaveData.GetCrossPromoClicked(bundleID);
    }
    void SetCrossPromoClicked(const std::string& bundleID);

private:
    void OnEnable() override;

    // Both arguments deduce Value, so field and value need exactly the same type: an int field
    // with a long value does not compile. The field must belong to CloudSaveData, as only
    // SyncCloud follows.
    template <class Value>
    void SetInCloud(Value& field, Value value) {
        // Assigned first, so that the sync finds the new value. Equal values are not filtered out:
        // setting true over true still calls SyncCloud.
        field = std::move(value);
        SyncCloud();
    }
    void SetLocally(bool& field, bool value);
};

} // namespace Orvane::Save

using Orvane::Save::PlayerSave;
