// Every file that the game reads in its data folder and its cloud folder, damaged in each way that a disk, a crash or
// a hand can damage it. Each start must come up and be played; what cannot be read is set aside with a line in the
// log, and the log never holds what the file held.

#include "flow/progress/level_packs_model.h"
#include "flow/save/player_save.h"
#include "framework/save/string_encrypt.h"
#include "platform/game_services/folder_game_services.h"
#include "platform/notifications/local_notifications.h"
#include "platform/storage/file_preferences.h"
#include "platform/storage/preference_format.h"
#include "tests/playtest/steps.h"
#include "tests/support/failing_files.h"

#include <set>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

/// Long enough for the reminders to be scheduled and the achievements to be kept.
constexpr double SETTLE_TIME = 12;
constexpr std::size_t DEEP = 100'000;
/// What a link in the folders leads to. It must never reach the log.
constexpr std::string_view SECRET = "the content of another program's file";

using Platform::DiskFiles;
using Platform::PreferenceFormat::Decode;
using Platform::PreferenceFormat::Encode;

/// A file of the folders, and its bytes nested too deeply for a reader that does not guard against it.
struct Subject {
    std::string Name;
    fs::path Below;
    std::function<std::string(const std::string& bytes)> Nested;
    /// The damages that leave the file where it is.
    std::set<std::string, std::less<>> Kept;
    /// Only ever written, so damage to its content is no damage.
    bool WrittenOnly = false;
};

std::string DeepJson() {
    return std::string(DEEP, '[');
}

/// The preferences with their progress, still under a good checksum, nested too deeply.
std::string DeepPreferences(const std::string& bytes) {
    Platform::PreferenceTable table = Decode(bytes).value_or(Platform::PreferenceTable{});
    table[std::string(PlayerSave::CLOUD_KEY)] = StringEncrypt::Encrypt(R"({"LevelPackagesSave":)" + DeepJson());
    return Encode(table);
}

std::vector<Subject> Subjects() {
    const auto deep = [](const std::string&) { return DeepJson(); };
    const fs::path savedGame = fs::path("cloud/saved-games") / PlayerSave::CLOUD_KEY;
    return {
        // The file is sound, and its save text is what is kept elsewhere.
        {"preferences", Platform::FilePreferences::FILE_NAME, DeepPreferences, {"nested deeply"}},
        {"reminders", "notifications.json", deep},
        {"device id", "device-id", deep},
        // An empty saved game is one that was never written, and one that cannot be read, the cloud out of reach.
        {"saved game",
         savedGame,
         [](const std::string&) { return StringEncrypt::Encrypt(DeepJson()); },
         {"empty", "unreadable"}},
        {"services profile", "cloud/profile.json", deep},
        {"log", Platform::LogFile::FILE_NAME, deep, {"unreadable"}, true},
        {"play metrics", "play-metrics.jsonl", deep, {"unreadable"}, true},
    };
}

struct Damage {
    std::string Name;
    /// Makes the damage at the file, given its bytes and its subject.
    std::function<void(const fs::path& file, const std::string& bytes, const Subject& subject)> Make;
    bool OfContent = true;
};

void Place(const fs::path& file, std::string_view bytes) {
    fs::remove_all(file);
    DiskFiles().Write(file, bytes);
}

std::vector<Damage> Damages(const fs::path& secret) {
    using Bytes = const std::string&;
    return {
        {"its first byte flipped",
         [](const fs::path& file, Bytes bytes, const Subject&) {
             std::string flipped = bytes;
             flipped[0] = static_cast<char>(~flipped[0]);
             Place(file, flipped);
         }},
        {"cut short",
         [](const fs::path& file, Bytes bytes, const Subject&) { Place(file, bytes.substr(0, bytes.size() / 2)); }},
        {"empty", [](const fs::path& file, Bytes, const Subject&) { Place(file, ""); }},
        {"nested deeply",
         [](const fs::path& file, Bytes bytes, const Subject& subject) { Place(file, subject.Nested(bytes)); }},
        {"huge",
         [](const fs::path& file, Bytes bytes, const Subject&) {
             Place(file, bytes);
             fs::resize_file(file, Platform::Files::MAX_READ_BYTES + 1);
         }},
        {"a folder",
         [](const fs::path& file, Bytes, const Subject&) {
             fs::remove(file);
             DiskFiles().Replace(file / "inside", "a file in the folder");
         },
         false},
        {"a pipe",
         [](const fs::path& file, Bytes, const Subject&) {
             fs::remove(file);
             mkfifo(file.c_str(), S_IRUSR | S_IWUSR);
         },
         false},
        {"a link",
         [secret](const fs::path& file, Bytes, const Subject&) {
             fs::remove(file);
             fs::create_symlink(secret, file);
         },
         false},
        // Reading it fails, as it would for a file that the game may not read, were it not run by root.
        {"unreadable", [](const fs::path&, Bytes, const Subject&) {}, false},
    };
}

/// From the start to a won level, whatever the damage has cost of the progress.
void PlayOn(Playtest& test) {
    test.WaitFor("the main scene or the consent screen",
                 [] { return Scenes::IsLoaded("MainScene") || Playtest::FindPressable("Play"); });
    if (!Scenes::IsLoaded("MainScene")) {
        test.TapOn("Play");
        test.WaitFor("the main scene", [] { return Scenes::IsLoaded("MainScene"); });
    }
    // The cloud may hold progress that the device has lost.
    test->Wait(2);
    if (Playtest::FindPressable("Confirm")) {
        test.TapOn("Confirm");
    }
    Win(test, LevelPacksModel::Instance()->CurrentLevel());
    test->Wait(2);
}

void MakeUnreadable(const fs::path& file, const fs::path& dataFolder) {
    Platform::Files::Install<FailingFiles>().Fails = [file](const FailingFiles::Operation& operation) {
        return operation.What == FailingFiles::Kind::Read && operation.Subject == file;
    };
    // These two have read their files already.
    Platform::Preferences::Install<Platform::FilePreferences>(dataFolder);
    Platform::LocalNotifications::Install(dataFolder / "notifications.json");
}

/// Whether the log holds a stretch of the bytes long enough to be the content rather than chance.
bool Quotes(const std::string& log, std::string_view bytes) {
    constexpr std::size_t STRETCH = 32;
    return bytes.size() >= STRETCH &&
           log.find(bytes.substr(bytes.size() / 2 - STRETCH / 2, STRETCH)) != std::string::npos;
}

/// The save text that could not be read is kept under another key.
bool KeepsTheSaveText(const fs::path& folder) {
    const std::optional<Platform::PreferenceTable> table =
        Decode(DiskFiles().Read(folder / Platform::FilePreferences::FILE_NAME).value_or(""));
    return table && table->contains(fmt::format("{0}.damaged-1", PlayerSave::CLOUD_KEY));
}

void CheckWhatWasKept(Playtest& test, const fs::path& folder, const fs::path& file, const std::string& damaged,
                      bool setAside) {
    const std::string log = DiskFiles().Read(folder / Platform::LogFile::FILE_NAME).value_or("");
    test.Expect(log.find(SECRET) == std::string::npos && !Quotes(log, damaged), "the log to keep the content out");
    const fs::path aside = file.string() + ".damaged-1";
    test.Expect(fs::exists(fs::symlink_status(aside)) == setAside, setAside ? "it set aside" : "it left in place");
    if (!setAside) {
        return;
    }
    test.Expect(log.find(aside.filename().string()) != std::string::npos, "a line in the log for what was set aside");
    if (fs::is_regular_file(fs::symlink_status(aside)) && fs::file_size(aside) <= Platform::Files::MAX_READ_BYTES) {
        test.Expect(DiskFiles().Read(aside) == damaged, "what was set aside to be what was there");
    }
    test.Tally("set aside");
}

void PlayDamagedFolders(Playtest& test) {
    const fs::path base = test.Scratch.Path / "base";
    const fs::path secret = test.Scratch.Path / "secret.txt";
    DiskFiles().Write(secret, SECRET);
    test.Options.Game.Desktop.DataFolder = base;
    test.Start();
    PassConsent(test);
    Win(test, {"t", 1});
    Win(test, {"t", 2});
    test->Wait(SETTLE_TIME);
    test.Quit();
    // A save text that cannot be read is an error of its reader's, which the game answers.
    test.AllowError("Invalid encrypted player save: ");

    int run = 0;
    for (const Subject& subject : Subjects()) {
        for (const Damage& damage : Damages(secret)) {
            if (subject.WrittenOnly && damage.OfContent) {
                continue;
            }
            const fs::path folder = test.Scratch.Path / fmt::format("run-{0}", ++run);
            fs::copy(base, folder, fs::copy_options::recursive);
            const fs::path file = folder / subject.Below;
            const std::optional<std::string> bytes = DiskFiles().Read(file);
            test.Expect(bytes && !bytes->empty(), fmt::format("the {0} to have been written", subject.Name));
            damage.Make(file, *bytes, subject);
            // The log's content is the log's own.
            const bool kept = !subject.WrittenOnly && fs::is_regular_file(fs::symlink_status(file)) &&
                              fs::file_size(file) <= Platform::Files::MAX_READ_BYTES;
            const std::string damaged = kept ? DiskFiles().Read(file).value_or("") : std::string();

            test.Options.Game.Desktop.DataFolder = folder;
            test.Start(damage.Name == "unreadable" ? Action([&] { MakeUnreadable(file, folder); }) : Action());
            try {
                PlayOn(test);
                test.Quit();
                CheckWhatWasKept(test, folder, file, damaged, !subject.Kept.contains(damage.Name));
                test.Expect(file.filename() != Platform::FilePreferences::FILE_NAME || damage.Name != "nested deeply" ||
                                KeepsTheSaveText(folder),
                            "the save text that cannot be read to be kept");
            } catch (const std::exception& error) {
                throw std::runtime_error(fmt::format("{0}, {1}: {2}", subject.Name, damage.Name, error.what()));
            }
            test.Tally("damaged starts");
            fs::remove_all(folder);
        }
    }
}

const Scenario DAMAGED_FILES("damaged-files",
                             "Starts and plays on every file of the data and cloud folders, damaged in every way",
                             PlayDamagedFolders);

} // namespace
