#include "platform/storage/file_preferences.h"

#include "platform/storage/preference_format.h"

namespace Platform {
namespace {

constexpr std::string_view TAG = "<Preferences>";

} // namespace

FilePreferences::FilePreferences(Path folder) : m_Folder(std::move(folder)) {
    if (Load(m_Folder / FILE_NAME)) {
        return;
    }
    const bool recovered = Load(m_Folder / LAST_GOOD_NAME);
    if (recovered) {
        Log::Warning("<Preferences> Using the last good copy");
    }
    m_Unstored = recovered || !m_Damaged.empty();
    Flush();
}

bool FilePreferences::Load(const Path& file) {
    std::string reason;
    try {
        const std::optional<std::string> bytes = Files::Current().Read(file);
        if (!bytes) {
            return false;
        }
        if (std::optional<PreferenceTable> table = PreferenceFormat::Decode(*bytes)) {
            m_Table = std::move(*table);
            return true;
        }
        reason = "damaged";
    } catch (const FileError& error) {
        reason = error.what();
    }
    if (!SetAsideUnreadable(TAG, file, reason)) {
        m_Damaged.push_back(file);
    }
    return false;
}

// Rare, and done before anything else is handed to the writer, so that no damaged file becomes the last good copy.
void FilePreferences::SetDamagedAside() {
    Files& files = Files::Current();
    files.Finish();
    for (; !m_Damaged.empty(); m_Damaged.pop_back()) {
        if (const Path& file = m_Damaged.back(); files.Look(file) != Found::Nothing) {
            Log::Warning("{0} Set aside {1} as {2}", TAG, file.string(), files.SetAside(file).filename().string());
        }
    }
}

// The draft's sync is the only wait for the disk: the last good copy is a second name for bytes that are already there.
void FilePreferences::Store() {
    if (!m_Damaged.empty()) {
        SetDamagedAside();
    }
    Files::Current().Put({.File = m_Folder / FILE_NAME,
                          .Make = [table = m_Table] { return PreferenceFormat::Encode(table); },
                          .LastGood = m_Folder / LAST_GOOD_NAME},
                         Bind(this, [this](const std::string& error) {
                             if (!error.empty()) {
                                 NotStored(error);
                             }
                         }));
}

} // namespace Platform
