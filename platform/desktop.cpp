#include "platform/desktop.h"

#include "platform/game_services/folder_game_services.h"
#include "platform/network/curl_http.h"
#include "platform/notifications/local_notifications.h"
#include "platform/platform.h"
#include "platform/storage/descriptor.h"
#include "platform/storage/file_preferences.h"

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>

namespace Platform {
namespace {

constexpr std::string_view FOLDER_NAME = "orvane";
constexpr std::string_view SETTINGS_FILE = "settings.json";
constexpr std::string_view REMOTE_CONFIG_SETTING = "remote_config";
constexpr std::string_view NOTIFICATIONS_FILE = "notifications.json";

/// A draft in the cloud folder that is younger may be another device's, being written.
constexpr auto CLOUD_DRAFT_AGE = std::chrono::minutes(1);

PerRun<std::optional<Desktop>> s_Desktop;

/// Settings that cannot be read are set aside, when they are not a link to somewhere else, and the game runs on its
/// defaults. The player is told on the terminal, where the log is not.
TextTable SettingsOrDefaults(const Path& folder, bool verbose) {
    try {
        return ReadSettings(folder);
    } catch (const FileError& error) {
        const Path file = folder / SETTINGS_FILE;
        std::string line = error.what();
        if (std::error_code unknown; !std::filesystem::is_symlink(file, unknown)) {
            try {
                line += fmt::format("; set aside as {0}", Files::Current().SetAside(file).filename().string());
            } catch (const FileError& failure) {
                line += fmt::format("; not set aside: {0}", failure.what());
            }
        }
        line += "; the game runs on its defaults";
        Log::Warning("<Settings> {0}", line);
        if (!verbose) {
            fmt::print(stderr, "orvane: {0}\n", Log::OneLine(line));
        }
        return {};
    }
}

/// Room below the data folder for the longest path that the game writes there: a folder, a name and a draft's mark.
constexpr std::size_t ROOM_BELOW = 256;

/// A folder that cannot be written would keep no progress: better to say so before any play. One whose path leaves the
/// system no room for the game's own names below it is as good as one that cannot be written.
void CheckWritable(const Path& folder) {
    if (const std::size_t most = PATH_MAX - 1 - ROOM_BELOW; folder.native().size() > most) {
        throw FileError(fmt::format("The data folder {0} cannot be written (its path is {1} bytes long, and may be at "
                                    "most {2}); name another with --data-dir",
                                    folder.string(), folder.native().size(), most));
    }
    std::random_device random;
    const Path probe = folder / fmt::format(".orvane-probe-{0:08x}{1:08x}", random(), random());
    const Descriptor file(open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR));
    if (!file.IsOpen()) {
        throw FileError(fmt::format("The data folder {0} cannot be written ({1}); name another with --data-dir",
                                    folder.string(), std::generic_category().message(errno)));
    }
    unlink(probe.c_str());
}

bool IsOlderThan(const Path& file, std::chrono::seconds age) {
    struct stat status {};
    return lstat(file.c_str(), &status) == 0 &&
           std::chrono::system_clock::now() - std::chrono::system_clock::from_time_t(status.st_mtime) > age;
}

/// In the folder and the folders right below it, which is as deep as the game writes.
void ClearDrafts(const Path& folder, const Path& leaveOut, const std::function<bool(const Path&)>& mayGo) {
    Files& files = Files::Current();
    std::vector<Path> folders{folder};
    for (const Path& below : files.List(folder)) {
        if (below != leaveOut && files.Look(below) == Found::Folder) {
            folders.push_back(below);
        }
    }
    int cleared = 0;
    for (const Path& each : folders) {
        cleared += files.ClearDrafts(each, mayGo);
    }
    if (cleared > 0) {
        Log::Warning("<Files> Cleared {0} unfinished writes of an earlier run in {1}", cleared, folder.string());
    }
}

/// Once the data folder is the game's alone, what a killed run left half written goes.
void ClearEarlierDrafts(const DesktopOptions& options) {
    try {
        ClearDrafts(options.DataFolder, options.CloudFolder, [](const Path&) { return true; });
        ClearDrafts(options.CloudFolder, {}, [](const Path& file) { return IsOlderThan(file, CLOUD_DRAFT_AGE); });
    } catch (const FileError& error) {
        Log::Warning("<Files> {0}", error.what());
    }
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

/// Why the remote configuration cannot be had from this source, if it cannot.
std::optional<std::string> SourceProblem(const std::string& source) {
    if (source.empty() || IsWebAddress(source)) {
        return std::nullopt;
    }
    if (const std::size_t scheme = source.find("://");
        scheme != std::string::npos && scheme > 0 && std::ranges::all_of(source.substr(0, scheme), [](char letter) {
            return std::isalnum(static_cast<unsigned char>(letter)) || letter == '+' || letter == '-' || letter == '.';
        })) {
        return "only http:// and https:// addresses can be fetched";
    }
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(source, error);
    if (status.type() == std::filesystem::file_type::not_found) {
        return "there is no such file";
    }
    if (error) {
        return error.message();
    }
    if (std::filesystem::is_directory(status)) {
        return "it is a folder";
    }
    if (!std::filesystem::is_regular_file(status)) {
        return "it is not an ordinary file";
    }
    if (std::filesystem::file_size(source, error) > RemoteConfig::MAX_BYTES) {
        return fmt::format("it is larger than {0} bytes", RemoteConfig::MAX_BYTES);
    }
    return std::nullopt;
}

/// The one line that a player who named a source is shown: the terminal is quiet otherwise.
void WarnOfRemoteConfig(const DesktopOptions& options, const std::string& source) {
    const std::optional<std::string> problem = SourceProblem(source);
    if (!problem) {
        return;
    }
    // The setting's address is left out, as every setting is: it may carry a key.
    const std::string line =
        options.RemoteConfig.empty()
            ? fmt::format("The setting remote_config: {0}; the built-in tuning is used", *problem)
            : fmt::format("--remote-config {0}: {1}; the built-in tuning is used", source, *problem);
    Log::Warning(line);
    if (!options.Verbose) {
        fmt::print(stderr, "orvane: {0}\n", Log::OneLine(line));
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
    const std::optional<std::string> json = folder.empty() ? std::nullopt : Files::Current().Read(FollowLink(file));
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
    Files::Install<DiskFiles>().StartWriter();
    ClearEarlierDrafts(options);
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
    const std::string remoteConfig =
        options.RemoteConfig.empty() ? settings.Get(REMOTE_CONFIG_SETTING) : options.RemoteConfig;
    WarnOfRemoteConfig(options, remoteConfig);
    RemoteConfig::Install(remoteConfig);

    Application::OnPause.Add([] { Preferences::Current().Flush(); });
    // Quitting waits for the writer.
    Run::AtEnd([] {
        Preferences::Current().Flush();
        Files::Current().Finish();
    });
}

} // namespace Platform
