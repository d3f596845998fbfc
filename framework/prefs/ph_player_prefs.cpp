/*
 * Passes each call to the platform's current preferences and caches nothing. The typed setters
 * share one helper that flushes after each value, so a run of them costs a flush apiece.
 */
#include "framework/prefs/ph_player_prefs.h"

#include "platform/storage/preferences.h"

using Platform::Preferences;

namespace {

void SetAndFlush(std::string_view key, Platform::PreferenceValue value) {
    Preferences::Current().Set(key, std::move(value));
    // Values set straight on the same preferences without a flush, such as the session count, go
    // to storage with this one.
    Preferences::Current().Flush();
}

} // namespace

bool PhPlayerPrefs::HasKey(std::string_view key) {
    return Preferences::Current().HasKey(key);
}

int PhPlayerPrefs::GetInt(std::string_view key) {
    return Preferences::Current().GetInt(key);
}

void PhPlayerPrefs::SetInt(std::string_view key, int value) {
    SetAndFlush(key, value);
}

float PhPlayerPrefs::GetFloat(std::string_view key) {
    return Preferences::Current().GetFloat(key);
}

void PhPlayerPrefs::SetFloat(std::string_view key, float value) {
    SetAndFlush(key, value);
}

std::string PhPlayerPrefs::GetString(std::string_view key) {
    return Preferences::Current().GetString(key);
}

void PhPlayerPrefs::SetString(std::string_view key, std::string_view value) {
    // The view may point into a buffer of the caller's, so the value handed on is a string of its
    // own.
    SetAndFlush(key, std::string(value));
}

void PhPlayerPrefs::DeleteKey(std::string_view key) {
    Preferences::Current().DeleteKey(key);
    Preferences::Current().Flush();
}

void PhPlayerPrefs::DeleteAll() {
    Preferences::Current().DeleteAll();
}
