/*
 * Checks for, creates and deletes files and directories on disk, with failures thrown as
 * filesystem_error.
 */
#include "tools/utils/file_system.h"

#include <fstream>

namespace fs = std::filesystem;

namespace PorthavenFramework::Core::Utils {

bool FileSystem::IsDirectoryExists(const fs::path& path, const std::string& folderName) {
    return fs::is_directory(path / folderName);
}

FileSystem::CheckAndCreateResponse FileSystem::CheckAndCreateDirectory(const fs::path& path,
                                                                       const std::string& folderName) {
    const fs::path folder = path / folderName;
    // Missing parents are created too. The first value is false when the folder was already there.
    return {fs::create_directories(folder), folder};
}

bool FileSystem::IsFileExists(const fs::path& path, const std::string& filename) {
    return fs::is_regular_file(path / filename);
}

FileSystem::CheckAndCreateResponse FileSystem::CheckAndCreateFile(const fs::path& path, const std::string& filename) {
    const fs::path file = path / filename;
    // Looks at the entry itself, so a link whose target is missing counts as existing and no file
    // is created through it.
    if (fs::exists(fs::symlink_status(file))) {
        return {false, file};
    }
    // Appending never cuts short a file that another made in the meantime.
    if (!std::ofstream(file, std::ios::app)) {
        throw fs::filesystem_error("Cannot create the file", file, std::make_error_code(std::errc::io_error));
    }
    return {true, file};
}

void FileSystem::DeleteDirectory(const fs::path& path, bool isDeleteDirectory) {
    for (const fs::directory_entry& entry : fs::directory_iterator(path)) {
        // A link to a directory is not followed: the link is removed, and what it points to stays.
        const fs::file_status status = entry.symlink_status();
        if (fs::is_directory(status)) {
            // Without these permissions the owner could not list or empty the directory.
            fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add);
            DeleteDirectory(entry.path(), true);
        } else {
            if (!fs::is_symlink(status)) {
                fs::permissions(entry.path(), fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add);
            }
            fs::remove(entry.path());
        }
    }
    // False empties the given directory but keeps it; the nested calls pass true.
    if (isDeleteDirectory) {
        fs::remove(path);
    }
    // For "levels" this is "levels.meta" beside it. Removing one that does not exist is no error.
    fs::path sidecar = path;
    sidecar += ".meta";
    fs::remove(sidecar);
}

} // namespace PorthavenFramework::Core::Utils
