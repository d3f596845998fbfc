#pragma once
// The platform of a real run: the disk, the network, the player's locale, browser, clipboard and pictures folder, the
// desktop's notifications, the links handed over by a second start, and the log file.

#include "platform/device/deep_links.h"
#include "platform/device/log_file.h"
#include "platform/storage/files.h"
#include "platform/storage/folder_lock.h"
#include "platform/text_table.h"

namespace Platform {

struct DesktopOptions {
    /// By default "orvane" in $XDG_DATA_HOME.
    std::filesystem::path DataFolder;
    /// By default "cloud" in the data folder.
    std::filesystem::path CloudFolder;
    /// Holds settings.json. By default "orvane" in $XDG_CONFIG_HOME.
    std::filesystem::path SettingsFolder;
    /// A web address or a file. By default the setting "remote_config"; with neither there are no remote values.
    std::string RemoteConfig;
    /// Prints the log on the terminal too.
    bool Verbose = false;
};

/// "orvane" in the folder that the environment variable names, or else in `belowHome` under the home folder. Empty when
/// the environment names neither.
Path StandardFolder(const char* variable, std::string_view belowHome);
/// The data folder that the options name, or else the standard one; empty when there is none.
Path DataFolderOf(const DesktopOptions& options);
/// The settings.json of that folder, which may be a link; empty when the folder is not named or has none. Throws
/// FileError when it cannot be read or is malformed, without quoting it.
TextTable ReadSettings(const Path& folder);

class Desktop {
public:
    /// Call it once the Host exists and before the first scene. The desktop then lasts until the run has ended, and
    /// any one service can still be swapped: `Locale::Install("pt", "BR")`, `Browser::Install()`.
    /// Throws, with one line for the player, when the data folder cannot be written or is in use. Settings that cannot
    /// be read are set aside, and the game runs on its defaults.
    static void Install(DesktopOptions options);

    explicit Desktop(const DesktopOptions& options);

private:
    FolderLock m_Lock;
    LogFile m_Log;
    LinkInbox m_Links;
};

} // namespace Platform
