/*
 * Reads are answered from the in-memory table, and one flag records whether the table has changed
 * since it was last handed to storage. Setting and deleting raise the flag; Flush does nothing
 * without it, and a failed store raises it again.
 */
#include "platform/storage/preferences.h"

namespace Platform {
namespace {

template <class Kind>
Kind ValueOf(const PreferenceTable& table, std::string_view key) {
    const auto found = table.find(key);
    const Kind* value = found == table.end() ? nullptr : std::get_if<Kind>(&found->second);
    return value ? *value : Kind();
}

} // namespace

int Preferences::GetInt(std::string_view key) const {
    return ValueOf<int>(m_Table, key);
}

float Preferences::GetFloat(std::string_view key) const {
    return ValueOf<float>(m_Table, key);
}

std::string Preferences::GetString(std::string_view key) const {
    return ValueOf<std::string>(m_Table, key);
}

void Preferences::Set(std::string_view key, PreferenceValue value) {
    const auto [entry, isNew] = m_Table.try_emplace(std::string(key));
    // isNew is needed because try_emplace fills a new entry with int 0: setting an absent key to 0
    // compares equal, yet is a change.
    if (isNew || entry->second != value) {
        entry->second = std::move(value);
        m_Unstored = true;
    }
}

void Preferences::DeleteKey(std::string_view key) {
    m_Unstored |= m_Table.erase(std::string(key)) > 0;
}

void Preferences::DeleteAll() {
    m_Unstored |= !m_Table.empty();
    m_Table.clear();
}

void Preferences::Flush() {
    // Cleared before Store runs, so that a NotStored call made during or after it is not
    // overwritten.
    if (!std::exchange(m_Unstored, false)) {
        return;
    }
    try {
        Store();
    } catch (const std::exception& error) {
        NotStored(error.what());
    }
}

void Preferences::NotStored(std::string_view reason) {
    Log::Error("<Preferences> Not saved: {0}", reason);
    m_Unstored = true;
}

} // namespace Platform
