#include "platform/storage/folder_lock.h"

#include "platform/storage/files.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>

namespace Platform {

// The folder itself is locked, so there is no lock file to leave behind.
FolderLock::FolderLock(const Path& folder) : m_Folder(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (!m_Folder.IsOpen()) {
        const std::string reason = std::generic_category().message(errno);
        throw FileError(fmt::format("Cannot open the data folder {0}: {1}", folder.string(), reason));
    }
    if (flock(m_Folder.Number, LOCK_EX | LOCK_NB) == 0) {
        return;
    }
    if (errno == EWOULDBLOCK) {
        throw FileError(fmt::format("The game is already running on the data folder {0}", folder.string()));
    }
    Log::Warning("<FolderLock> The data folder's file system has no locks");
}

} // namespace Platform
