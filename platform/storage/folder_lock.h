#pragma once

#include "platform/storage/descriptor.h"

#include <filesystem>

namespace Platform {

/// Keeps a second game off a data folder. The system lets go of it however the process ends.
class FolderLock {
public:
    /// Throws FileError when the folder cannot be opened, or another game holds it.
    explicit FolderLock(const std::filesystem::path& folder);

private:
    Descriptor m_Folder;
};

} // namespace Platform
