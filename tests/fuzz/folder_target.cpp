#include "platform/analytics/analytics_services.h"
#include "platform/game_services/folder_game_services.h"
#include "platform/notifications/local_notifications.h"
#include "platform/storage/file_preferences.h"
#include "platform/storage/folders.h"
#include "tests/fuzz/fuzz_targets.h"

using namespace Platform;

namespace {

/// The bytes are either read as they are, and left in place, or set aside whole.
void RequireKept(const Path& file, std::string_view bytes) {
    Files& files = Files::Current();
    const Path aside = file.string() + ".damaged-1";
    const std::optional<std::string> left = files.Read(file);
    const std::optional<std::string> setAside = files.Read(aside);
    Require(left == bytes || setAside == bytes, "what cannot be read is set aside whole, never written over");
    files.Remove(file);
    files.Remove(aside);
}

/// Each reader of the data and cloud folders meets the bytes in its own file.
void ReadEach(std::string_view bytes) {
    Files& files = Files::Current();
    const Folders& folders = Folders::Current();

    files.Replace(folders.Data / FilePreferences::FILE_NAME, bytes);
    const FilePreferences preferences(folders.Data);
    RequireKept(folders.Data / FilePreferences::FILE_NAME, bytes);

    const Path reminders = folders.Data / "notifications.json";
    files.Replace(reminders, bytes);
    for (const PendingNotification& pending : LocalNotifications(reminders).Pending()) {
        Require(pending.Id > 0 && pending.Due > Clock::Wall(), "a reminder that is kept is one that is due");
    }
    RequireKept(reminders, bytes);

    files.Replace(folders.Data / "device-id", bytes);
    const std::string id = DeviceUniqueIdentifier();
    Require(id.size() == 32 && id.find_first_not_of("0123456789abcdef") == std::string::npos, "an id is an id");
    Require(files.Read(folders.Data / "device-id") == id, "the id is kept for the next run");
    RequireKept(folders.Data / "device-id", bytes);

    const Path profile = folders.Cloud / "profile.json";
    files.Replace(profile, bytes);
    FolderGameServices services;
    services.SignIn();
    bool loaded = false;
    services.LoadAchievements([&](const auto&, const std::string& error) { loaded = error.empty(); });
    services.FinishRequests();
    Require(loaded, "a profile that cannot be read reads as empty");
    RequireKept(profile, bytes);
}

} // namespace

// The readers see the files through the stand-in for the disk, so a run leaves nothing behind.
void FuzzFolders(std::string_view bytes) {
    Folders& folders = Folders::Install();
    folders.Data = "/fuzz/data";
    folders.Cloud = "/fuzz/cloud";
    ReadEach(bytes);
}
