#include "platform/desktop.h"

#include "platform/game_services/folder_game_services.h"
#include "platform/network/curl_http.h"
#include "platform/notifications/local_notifications.h"
#include "platform/platform.h"
#include "platform/storage/descriptor.h"
#include "platform/storage/file_preferences.h"

#include <cerrno>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>

namespace Platform {
namespace {

constexpr std::string_view FOLDER_NAME = "orvane";
constexpr std::string_view SETTINGS_FILE = "settings.json";
constexpr std::string_view REMOTE_CONFIG_SETTING = "remote_config";
constexpr std::string_view NOTIFICATIONS_FILE = "notifications.json";

PerRun<std::optional<Desktop>> s_Desktop;

/// Settings may be a link, as the files of a folder of settings often are; the files of the game's own are not.
bool IsLink(const Path& file) {
    struct stat status {};
    return lstat(file.c_str(), &status) == 0 && S_ISLNK(status.st_mode);
}

Path Resolved(const Path& file) {
    std::error_code error;
    Path target = IsLink(file) ? std::filesystem::canonical(file, error) : file;
    if (error) {
        throw UnreadableFile(fmt::format("Cannot read {0}: {1}", file.string(), error.message()));
    }
    return target;
}

/// Settings that cannot be read are set aside, when they are not a link to somewhere else, and the game runs on its
/// defaults. The player is told on the terminal, where the log is not.
TextTable SettingsOrDefaults(const Path& folder, bool verbose) {
    try {
        return ReadSettings(folder);
    } catch (const FileError& error) {
        const Path file = folder / SETTINGS_FILE;
        std::string line = error.what();
        if (!IsLink(file)) {
            try {
                line += fmt::format("; set aside as {0}", Files::Current().SetAside(file).filename().string());
            } catch (const FileError& failure) {
                line += fmt::format("; not set aside: {0}", failure.what());
            }
        }
        line += "; the game runs on its defaults";
        Log::Warning("<Settings> {0}", line);
        if (!verbose) {
            fmt::print(stderr, "orvane: {0}\n", line);
        }
        return {};
    }
}

/// A folder that cannot be written would keep no progress: better to say so before any play.
void CheckWritable(const Path& folder) {
    std::random_device random;
    const Path probe = folder / fmt::format(".orvane-probe-{0:08x}{1:08x}", random(), random());
    const Descriptor file(open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR));
    if (!file.IsOpen()) {
        throw FileError(fmt::format("The data folder {0} cannot be written ({1}); name another with --data-dir",
                                    folder.string(), std::generic_category().message(errno)));
    }
    unlink(probe.c_str());
}

void FillInFolders(DesktopOptions& options) {
    options.DataFolder = DataFolderOf(options);
    if (options.DataFolder.empty()) {
        throw FileError("There is no home folder to keep the game's data in; name one with --data-dir");
    }
    if (options.CloudFolder.empty()) {
        options.CloudFolder = options.DataFolder / "cloud";
    }
    if (options.SettingsFolder.empty()) {
        options.SettingsFolder = StandardFolder("XDG_CONFIG_HOME", ".config");
    }
}

} // namespace

Path StandardFolder(const char* variable, std::string_view belowHome) {
    if (const char* base = std::getenv(variable); base && Path(base).is_absolute()) {
        return Path(base) / FOLDER_NAME;
    }
    const char* home = std::getenv("HOME");
    return home && *home ? Path(home) / belowHome / FOLDER_NAME : Path();
}

Path DataFolderOf(const DesktopOptions& options) {
    return options.DataFolder.empty() ? StandardFolder("XDG_DATA_HOME", ".local/share") : options.DataFolder;
}

TextTable ReadSettings(const Path& folder) {
    const Path file = folder / SETTINGS_FILE;
    const std::optional<std::string> json = folder.empty() ? std::nullopt : Files::Current().Read(Resolved(file));
    try {
        return json ? ParseTextTable(*json) : TextTable();
    } catch (const JsonError& error) {
        throw FileError(fmt::format("Cannot read {0}: {1}", file.string(), error.what()));
    }
}

void Desktop::Install(DesktopOptions options) {
    FillInFolders(options);
    DiskFiles().MakeFolder(options.DataFolder);
    CheckWritable(options.DataFolder);
    s_Desktop->emplace(options);
}

Desktop::Desktop(const DesktopOptions& options)
    : m_Lock(options.DataFolder), m_Log(options.DataFolder, options.Verbose), m_Links(options.DataFolder) {
    Files::Install<DiskFiles>();
    Folders& folders = Folders::Install();
    folders.Data = options.DataFolder;
    folders.Cloud = options.CloudFolder;
    const Settings& settings = Settings::Install(SettingsOrDefaults(options.SettingsFolder, options.Verbose));
    Preferences::Install<FilePreferences>(options.DataFolder);
    Locale::Install(Locale::OfDesktop());
    Browser::Install<DesktopBrowser>();
    Clipboard::Install<DesktopClipboard>();
    Gallery::Install().Root = PicturesFolder();
    Http::Install<CurlHttp>();
    Reachability::Install<DesktopReachability>();
    GameServices::Install<FolderGameServices>();
    NotificationBanner::Install<DesktopBanner>(Application::ContentRoot() / "pictures/icons");
    LocalNotifications::Install(options.DataFolder / NOTIFICATIONS_FILE);
    RemoteConfig::Install(options.RemoteConfig.empty() ? settings.Get(REMOTE_CONFIG_SETTING) : options.RemoteConfig);

    const auto flush = [] { Preferences::Current().Flush(); };
    Application::OnPause.Add(flush);
    Run::AtEnd(flush);
}

} // namespace Platform
