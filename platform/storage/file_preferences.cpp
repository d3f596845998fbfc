#include "platform/storage/file_preferences.h"

#include "platform/storage/preference_format.h"

namespace Platform {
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
    try {
        const std::optional<std::string> bytes = Files::Current().Read(file);
        if (!bytes) {
            return false;
        }
        if (std::optional<PreferenceTable> table = PreferenceFormat::Decode(*bytes)) {
            m_Table = std::move(*table);
            return true;
        }
        Log::Error("<Preferences> {0} is damaged", file.string());
    } catch (const FileError& error) {
        Log::Error("<Preferences> {0}", error.what());
    }
    m_Damaged.push_back(file);
    return false;
}

// Rare, and done before anything else is handed to the writer, so that no damaged file becomes the last good copy.
void FilePreferences::SetDamagedAside() {
    Files& files = Files::Current();
    files.Finish();
    for (; !m_Damaged.empty(); m_Damaged.pop_back()) {
        const Path& file = m_Damaged.back();
        if (files.Look(file) != Found::Nothing) {
            const Path aside = files.SetAside(file);
            Log::Warning("<Preferences> Set aside as {0}", aside.string());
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
