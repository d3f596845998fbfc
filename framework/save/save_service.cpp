/*
 * Stores a save's text as a single string preference, copies unreadable text to numbered keys
 * beside it, and flushes by waiting for the file layer.
 */
#include "framework/save/save_service.h"

#include "framework/prefs/ph_player_prefs.h"
#include "platform/storage/files.h"

std::string PlayerPrefsService::GetSave() const {
    return PhPlayerPrefs::GetString(key);
}

void PlayerPrefsService::SetSave(const std::string& data) {
    PhPlayerPrefs::SetString(key, data);
}

void PlayerPrefsService::KeepUnreadable(const std::string& data, std::string_view /*source*/) {
    for (int number = 1;; ++number) {
        // Taken names are skipped so that an earlier copy is not overwritten: with damaged-1 and
        // damaged-2 present, this call writes damaged-3.
        if (const std::string aside = fmt::format("{0}.damaged-{1}", key, number); !PhPlayerPrefs::HasKey(aside)) {
            PhPlayerPrefs::SetString(aside, data);
            Log::Warning("[KV.SaveService] Set aside the text under {0} as {1} ({2} bytes)", key, aside, data.size());
            return;
        }
    }
}

void PlayerPrefsService::Flush() {
    Platform::Files::Current().Finish();
}
