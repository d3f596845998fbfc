/*
 * Finds or creates the save object and defines some of its setters. Each changes the record in
 * memory, then calls SyncCloud or SyncLocal, according to which of the two records it changed.
 */
#include "flow/save/player_save.h"

namespace Orvane::Save {

PlayerSave* PlayerSave::Instance() {
    // Left to itself, the base would make one of its own kind.
    if (PlayerSave* placed = Existing()) {
        return placed;
    }
    return &Scenes::Persistent().Child("PlayerSave").Add<PlayerSave>();
}

void PlayerSave::OnEnable() {
    // The handler only logs; it leaves both records as they are.
    Listen(OnNewerSave, [] { Log::Info("OnNewerSaveCallback"); });
}

int PlayerSave::GetNotificationClickedCount() const {
    return static_cast<int>(CloudSaveData.NotificationsSaveData.NotificationsClicked.size());
}

void PlayerSave::SetNotificationClicked(int id) {
    CloudSaveData.NotificationsSaveData.SetNotificationClicked(id);
    SyncCloud();
}

int PlayerSave::GetDevicesUsedCount() const {
    return static_cast<int>(CloudSaveData.DeviceInfoSaveData.DevicesUsed.size());
}

void PlayerSave::SetDeviceUsed(const std::string& deviceID) {
    CloudSaveData.DeviceInfoSaveData.SetDeviceUsed(deviceID);
    SyncCloud();
}

void PlayerSave::SetCrossPromoClicked(const std::string& bundleID) {
    LocalSaveData.SetCrossPromoClicked(bundleID);
    SyncLocal();
}

// The field must be one inside LocalSaveData, as SyncLocal is the only sync that follows.
void PlayerSave::SetLocally(bool& field, bool value) {
    field = value;
    SyncLocal();
}

} // namespace Orvane::Save
