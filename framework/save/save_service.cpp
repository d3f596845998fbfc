#include "framework/save/save_service.h"

#include "framework/prefs/ph_player_prefs.h"
#include "platform/storage/files.h"

std::string PlayerPrefsService::GetSave() const {
    return PhPlayerPrefs::GetString(key);
}

void PlayerPrefsService::SetSave(const std::string& data) {
    PhPlayerPrefs::SetString(key, data);
}

void PlayerPrefsService::Flush() {
    Platform::Files::Current().Finish();
}
