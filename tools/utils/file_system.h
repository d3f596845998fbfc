#pragma once
// Folders and files for the design-time tools. Paths are joined with the system's separator. Every call throws
// std::filesystem::filesystem_error when the system refuses.

#include <filesystem>
#include <string>

namespace PorthavenFramework::Core::Utils {

class FileSystem {
public:
    struct CheckAndCreateResponse {
        CheckAndCreateResponse(bool isCreated, std::filesystem::path path)
            : IsCreated(isCreated), Path(std::move(path)) {}

        /// The call made it.
        bool IsCreated;
        std::filesystem::path Path;
    };

    static bool IsDirectoryExists(const std::filesystem::path& path, const std::string& folderName);
    /// Makes any missing folders above it too.
    static CheckAndCreateResponse CheckAndCreateDirectory(const std::filesystem::path& path,
                                                          const std::string& folderName);
    static bool IsFileExists(const std::filesystem::path& path, const std::string& filename);
    /// An empty file; one that is there already is left as it is.
    static CheckAndCreateResponse CheckAndCreateFile(const std::filesystem::path& path, const std::string& filename);

    /// Empties the folder, and with `isDeleteDirectory` removes it too; removes its sidecar `path` + ".meta" either
    /// way. Files that are read-only go as well. A link inside is removed itself: what it points to is never touched.
    static void DeleteDirectory(const std::filesystem::path& path, bool isDeleteDirectory);
};

} // namespace PorthavenFramework::Core::Utils
