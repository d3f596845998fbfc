#pragma once
// Preferences kept in one file, which is wholly old or wholly new whenever the process dies or a write fails. The
// version before it is kept beside it. A damaged file is set aside, never overwritten, and that copy is used instead.

#include "platform/storage/files.h"
#include "platform/storage/preferences.h"

namespace Platform {

class FilePreferences : public Preferences {
public:
    static constexpr std::string_view FILE_NAME = "preferences";
    static constexpr std::string_view LAST_GOOD_NAME = "preferences.previous";

    explicit FilePreferences(Path folder);

private:
    void Store() override;
    bool Load(const Path& file);
    void SetDamagedAside();

    const Path m_Folder;
    std::vector<Path> m_Damaged; ///< still in place; nothing is written until they are out of the way
};

} // namespace Platform
