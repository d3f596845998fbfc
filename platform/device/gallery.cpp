/*
 * Finds the desktop's pictures folder and stores pictures in album folders below Root.
 * PicturesFolder tries the environment, then user-dirs.dirs in the config folder, then Pictures
 * under home, moving on when a source gives no usable path. Save puts the album and file names
 * through PlainFileName before joining them to Root.
 */
#include "platform/device/gallery.h"

#include "platform/storage/file_names.h"

namespace Platform {
namespace {

constexpr std::string_view VARIABLE = "XDG_PICTURES_DIR";
constexpr std::string_view HOME_MARK = "$HOME";

Path Home() {
    const char* home = std::getenv("HOME");
    return home && *home ? Path(home) : Path();
}

Path ConfigFolder() {
    if (const char* base = std::getenv("XDG_CONFIG_HOME"); base && Path(base).is_absolute()) {
        return base;
    }
    return Home().empty() ? Path() : Home() / ".config";
}

/// The line `XDG_PICTURES_DIR="$HOME/Pictures"`, whose value is absolute or starts at the home folder.
Path FromUserDirs(std::string_view text) {
    const std::string key = fmt::format("{0}=\"", VARIABLE);
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        // The first line of this form decides, even when its value is then refused.
        if (!line.starts_with(key) || !line.ends_with('"')) {
            continue;
        }
        // For "$HOME/Pictures" the line has 33 characters and the key 18, so 14 are kept, without
        // the closing quote.
        line = line.substr(key.size(), line.size() - key.size() - 1);
        if (line.starts_with(HOME_MARK)) {
            // Joined as text, because the rest begins with a slash and Path's own operator would
            // then drop the home folder.
            return Home().empty() ? Path() : Path(Home().string() + std::string(line.substr(HOME_MARK.size())));
        }
        return Path(line).is_absolute() ? Path(line) : Path();
    }
    return {};
}

} // namespace

Path Gallery::Save(std::string_view album, std::string_view name, std::string_view extension, std::string_view bytes) {
    if (Root.empty()) {
        throw FileError("There is no folder for pictures on this device");
    }
    // The extension's length comes off the limit first, so a long name leaves room for it.
    const std::string file = PlainFileName(name, MAX_FILE_NAME - extension.size()) + std::string(extension);
    Path path = Root / PlainFileName(album) / PlainFileName(file);
    Files::Current().Replace(path, bytes);
    return path;
}

Path PicturesFolder() {
    if (const char* named = std::getenv(VARIABLE.data()); named && Path(named).is_absolute()) {
        return named;
    }
    const Path config = ConfigFolder();
    std::optional<std::string> dirs;
    try {
        dirs = config.empty() ? std::nullopt : Files::Current().Read(config / "user-dirs.dirs");
    } catch (const FileError& error) {
        // The desktop's file, not the game's: it is left where it is.
        Log::Warning("<Gallery> {0}", error.what());
    }
    // A missing file, an unreadable one and one without a usable line all fall through to the
    // default below.
    if (Path found = dirs ? FromUserDirs(*dirs) : Path(); !found.empty()) {
        return found;
    }
    return Home().empty() ? Path() : Home() / "Pictures";
}

} // namespace Platform
