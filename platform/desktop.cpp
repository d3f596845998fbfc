#include "platform/desktop.h"

#include "platform/game_services/folder_game_services.h"
#include "platform/network/curl_http.h"
#include "platform/notifications/local_notifications.h"
#include "platform/platform.h"
#include "platform/storage/file_preferences.h"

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
    const std::optional<std::string> json = folder.empty() ? std::nullopt : Files::Current().Read(file);
    try {
        return json ? ParseTextTable(*json) : TextTable();
    } catch (const JsonError& error) {
        throw FileError(fmt::format("Cannot read {0}: {1}", file.string(), error.what()));
    }
}

void Desktop::Install(DesktopOptions options) {
    FillInFolders(options);
    DiskFiles().MakeFolder(options.DataFolder);
    s_Desktop->emplace(options);
}

Desktop::Desktop(const DesktopOptions& options)
    : m_Lock(options.DataFolder), m_Log(options.DataFolder, options.Verbose), m_Links(options.DataFolder) {
    Files::Install<DiskFiles>().StartWriter();
    ClearEarlierDrafts(options);
    Folders& folders = Folders::Install();
    folders.Data = options.DataFolder;
    folders.Cloud = options.CloudFolder;
    const Settings& settings = Settings::Install(ReadSettings(options.SettingsFolder));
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

    Application::OnPause.Add([] { Preferences::Current().Flush(); });
    // Quitting waits for the writer.
    Run::AtEnd([] {
        Preferences::Current().Flush();
        Files::Current().Finish();
    });
}

} // namespace Platform
