#pragma once

#include <filesystem>
#include <future>
#include <string>
#include <vector>

namespace PorthavenFramework::Core::Utils {

/// Writes the header of a class of key constants, such as the scene texts' keys.
class KeysClassCreator {
public:
    /// Writes `folderPath`/class_name.h in place of any file of that name, on a thread of its own. Each key becomes a
    /// constant named by the key in upper case and holding the key as it is, and the list `AllKeys` holds the
    /// upper-case names in order. `nameSpace` may be dotted. The result's get() waits for the file, and throws
    /// std::invalid_argument for a key that makes no name, or Platform::FileError when the file cannot be written.
    static std::future<void> CreateKeysClass(std::filesystem::path folderPath, std::string nameSpace,
                                             std::string className, std::vector<std::string> keys);

    /// The key gives a constant's name.
    static bool MakesName(const std::string& key);
    static std::string Source(const std::string& nameSpace, const std::string& className,
                              const std::vector<std::string>& keys);
    /// "ParlioKeys" gives "parlio_keys.h".
    static std::string FileName(const std::string& className);
};

} // namespace PorthavenFramework::Core::Utils
