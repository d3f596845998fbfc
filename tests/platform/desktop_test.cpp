/*
 * Checks how the desktop platform starts and ends a run: where its folders are, and what it does
 * with settings, logs, locks, drafts and remote configurations that are damaged or not its own. A
 * test prepares files in a temporary home, creates a Stage and installs the desktop on it, then
 * looks at the disk, the log or the terminal. Several tests close the Stage's scope before they
 * look, because ending the run is what saves preferences and frees the folder. What cannot be read
 * is set aside under a new name and is not deleted.
 */
#include "platform/desktop.h"
#include "platform/platform.h"
#include "tests/support/scoped_variable.h"
#include "tests/support/stage_test.h"

#include <sys/stat.h>

using namespace Platform;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

namespace {

class DesktopTest : public testing::Test {
protected:
    // Home has to be declared before Options, whose initialiser takes its folders from Home's
    // path; members are initialised in the order of their declaration.
    TempFolder Home;
    DesktopOptions Options{.DataFolder = Home.Path / "data", .SettingsFolder = Home.Path};
    DiskFiles Disk;
};

TEST_F(DesktopTest, TheStandardFoldersHoldTheDataAndTheSettings) {
    const ScopedVariable home("HOME", Home.Path);
    // A relative path in this variable does not count, so the data goes to .local/share under the
    // home folder. The absolute path for the configuration is followed.
    const ScopedVariable data("XDG_DATA_HOME", "relative/paths/are/ignored");
    const ScopedVariable config("XDG_CONFIG_HOME", Home.Path / "config");
    Disk.Replace(Home.Path / "config/orvane/settings.json", R"({"store_url": "https://example.org", "id": 7})");

    Stage stage;
    Desktop::Install({});
    EXPECT_EQ(Folders::Current().Data, Home.Path / ".local/share/orvane");
    EXPECT_EQ(Folders::Current().Cloud, Home.Path / ".local/share/orvane/cloud");
    EXPECT_EQ(Settings::Current().Get("store_url"), "https://example.org");
    // The file holds a number here, and it is handed out as text; a key that is absent gives an
    // empty string.
    EXPECT_EQ(Settings::Current().Get("id"), "7");
    EXPECT_EQ(Settings::Current().Get("absent"), "");
}

TEST_F(DesktopTest, SettingsThatCannotBeReadAreSetAsideAndTheGameRunsOnItsDefaults) {
    const Path file = Home.Path / "settings.json";
    const Path elsewhere = Home.Path / "elsewhere.json";
    // Each entry puts one kind of damage at the settings' path. The deep nesting would exhaust the
    // stack of a parser that recurses without a limit, the pipe would block a reader that opens it
    // and waits for a writer, and the last file is one byte larger than may be read.
    const std::pair<const char*, std::function<void()>> damages[] = {
        {"cut short", [&] { Disk.Replace(file, R"({"token": "hunter2)"); }},
        {"not an object", [&] { Disk.Replace(file, R"(["hunter2"])"); }},
        {"nested deeply", [&] { Disk.Replace(file, R"({"a":)" + std::string(100'000, '[')); }},
        {"a folder", [&] { std::filesystem::create_directory(file); }},
        {"a pipe", [&] { mkfifo(file.c_str(), S_IRUSR | S_IWUSR); }},
        {"huge", [&] { std::filesystem::resize_file((Disk.Replace(file, "{"), file), Files::MAX_READ_BYTES + 1); }},
    };
    for (const auto& [damage, make] : damages) {
        SCOPED_TRACE(damage);
        make();
        // Taken before the start, so that the same size under the new name shows the file was
        // moved and not rewritten or cut.
        const std::optional<std::uintmax_t> size = Disk.Size(file);
        testing::internal::CaptureStderr();
        {
            Stage stage;
            EXPECT_NO_THROW(Desktop::Install(Options));
            EXPECT_EQ(Settings::Current().Get("token"), "");
            EXPECT_EQ(stage.Logged.Count("set aside as settings.json.damaged-1"), 1);
        }
        const std::string told = testing::internal::GetCapturedStderr();
        // The terminal names the file and the fallback, but must not repeat what the file holds,
        // since settings can contain a token.
        EXPECT_THAT(told, AllOf(HasSubstr("settings.json"), HasSubstr("defaults"), Not(HasSubstr("hunter2"))));
        EXPECT_EQ(Disk.Size(Home.Path / "settings.json.damaged-1"), size);
        EXPECT_FALSE(Disk.Exists(file));
        // Clears the name, so that the next case is again set aside with the number 1. One of the
        // cases is a folder, which remove_all takes as well.
        std::filesystem::remove_all(Home.Path / "settings.json.damaged-1");
    }

    // What a link leads to is the player's own, and stays where it is; a good one is followed.
    Disk.Replace(elsewhere, "{");
    // The settings' name now leads to a damaged file elsewhere. The game must use its defaults and
    // leave both the link and the file alone; once the file is mended, the next start reads it
    // through the same link.
    std::filesystem::create_symlink(elsewhere, file);
    {
        Stage stage;
        testing::internal::CaptureStderr();
        Desktop::Install(Options);
        EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("defaults"));
    }
    EXPECT_EQ(Disk.Read(elsewhere), "{");
    Disk.Replace(elsewhere, R"({"token": "kept"})");
    Stage stage;
    Desktop::Install(Options);
    EXPECT_EQ(Settings::Current().Get("token"), "kept");
}

TEST_F(DesktopTest, ADataFolderThatCannotBeWrittenStopsTheStartWithOneLine) {
    Disk.Replace(Home.Path / "a file", "");
    // Long enough to hold a probe, but not the game's own files.
    Path deep = Home.Path;
    // Each step adds 101 bytes, a slash and a hundred letters. Where PATH_MAX is 4096, the loop
    // stops at a length from 3896 to 3996, which leaves room for a short name but not for the
    // longer ones.
    while (deep.native().size() < PATH_MAX - 200) {
        deep /= std::string(100, 'd');
    }
    std::filesystem::create_directories(deep);
    // Three ways to fail: a folder that takes no new files, a plain file where a folder is needed,
    // and a path that is too long. The error has to name the folder, so the player knows which one
    // is meant.
    for (const Path& folder : {Path("/proc/self"), Home.Path / "a file", deep}) {
        Stage stage;
        EXPECT_THAT([&] { Desktop::Install({.DataFolder = folder, .SettingsFolder = Home.Path}); },
                    ThrowsMessage<FileError>(HasSubstr(folder.string())));
    }
}

TEST_F(DesktopTest, ALogThatIsNoFileIsSetAsideRatherThanWaitedFor) {
    std::filesystem::create_directories(Options.DataFolder);
    // Opening a pipe for writing normally waits until someone reads from it, so a start that
    // simply opened the log would hang here.
    mkfifo((Options.DataFolder / LogFile::FILE_NAME).c_str(), S_IRUSR | S_IWUSR);
    Stage stage;
    Desktop::Install(Options);
    Log::Info("After the pipe");
    EXPECT_THAT(*Disk.Read(Options.DataFolder / LogFile::FILE_NAME),
                AllOf(HasSubstr("Set aside"), testing::EndsWith("After the pipe\n")));
    // The pipe itself was renamed; it was neither deleted nor turned into a file.
    EXPECT_TRUE(std::filesystem::is_fifo(Options.DataFolder / "orvane.log.damaged-1"));
}

TEST_F(DesktopTest, OneGameAtATimeHoldsADataFolder) {
    {
        Stage stage;
        Desktop::Install(Options);
        // The second lock is tried within the same process, so the lock has to refuse its own
        // process too and not only another one.
        EXPECT_THAT([&] { FolderLock second(Options.DataFolder); }, ThrowsMessage<FileError>(HasSubstr("already")));
    }
    // The end of the Stage's scope has released the folder, so the lock can be had again.
    EXPECT_NO_THROW(FolderLock next(Options.DataFolder));
}

TEST_F(DesktopTest, UnflushedPreferencesAreSavedWhenTheRunEnds) {
    // The first pass reads 0, because nothing is stored yet, and sets 1 without flushing. The
    // second pass reads 1 only if the end of the first Stage wrote it to disk.
    for (int launches = 0; launches < 2; ++launches) {
        Stage stage;
        Desktop::Install(Options);
        EXPECT_EQ(Preferences::Current().GetInt("launches"), launches);
        Preferences::Current().Set("launches", launches + 1);
    }
}

TEST_F(DesktopTest, TheLogStaysWithinItsLimitAndOffTheTerminal) {
    Stage stage;
    // Without verbose even an error stays off the terminal; with it the same line appears there as
    // well.
    for (const bool verbose : {false, true}) {
        testing::internal::CaptureStderr();
        {
            const LogFile log(Home.Path, verbose);
            Log::Error("Something broke");
        }
        EXPECT_EQ(testing::internal::GetCapturedStderr().ends_with("Something broke\n"), verbose);
    }

    Desktop::Install(Options);
    // Each message is twice as long as a line may be but is counted as one full line, so the loop
    // logs about three times the limit of one log file.
    for (std::size_t written = 0; written < 3 * LogFile::MAX_BYTES; written += Log::MAX_LINE_BYTES) {
        Log::Info(std::string(2 * Log::MAX_LINE_BYTES, 'x'));
    }
    Log::Info("The last line");
    std::uintmax_t total = 0;
    for (const auto& entry : std::filesystem::directory_iterator(Options.DataFolder)) {
        // The sum takes in the regular files directly in the folder, older logs included, so the
        // limit holds for all of them together and not just for the current log.
        total += entry.is_regular_file() ? entry.file_size() : 0;
    }
    EXPECT_LE(total, 2 * LogFile::MAX_BYTES);
    EXPECT_THAT(*Disk.Read(Options.DataFolder / LogFile::FILE_NAME), testing::EndsWith("The last line\n"));
}

TEST_F(DesktopTest, ARemoteConfigurationThatCannotBeHadIsOneLineOnTheTerminal) {
    Disk.Replace(Home.Path / "tuning.json", "{}");
    // One byte over the limit, so the size alone is enough to have it refused.
    Disk.Replace(Home.Path / "huge.json", std::string(RemoteConfig::MAX_BYTES + 1, ' '));
    // An empty reason marks a source that is accepted, for which the terminal must stay silent.
    // The web address belongs to these: its form is fine, and nothing is reported at the start.
    const struct {
        std::string Source;
        std::string Reason; ///< empty for a source that is used
    } cases[] = {
        {(Home.Path / "missing.json").string(), "there is no such file"},
        {Home.Path.string(), "it is a folder"},
        {"ftp://example.org/tuning.json", "only http:// and https://"},
        {(Home.Path / "huge.json").string(), "it is larger than"},
        {(Home.Path / "tuning.json").string(), ""},
        {"https://example.org/tuning.json", ""},
    };
    for (const auto& source : cases) {
        for (const bool verbose : {false, true}) {
            SCOPED_TRACE(source.Source);
            Stage stage;
            DesktopOptions options = Options;
            options.RemoteConfig = source.Source;
            options.Verbose = verbose;
            testing::internal::CaptureStderr();
            Desktop::Install(options);
            const std::string terminal = testing::internal::GetCapturedStderr();
            // With an empty reason this is the source followed by a colon and a space, which then
            // must not be found.
            const std::string line = fmt::format("{0}: {1}", source.Source, source.Reason);
            // With --verbose the terminal has the whole log, where the warning is one line among others.
            EXPECT_EQ(terminal.find(line) != std::string::npos, !source.Reason.empty()) << terminal;
            // The first and the last place found are equal when the line stands there once, and
            // also when it is absent, so only a repeated warning fails.
            EXPECT_EQ(terminal.find(line), terminal.rfind(line)) << terminal;
            if (!verbose) {
                EXPECT_EQ(std::ranges::count(terminal, '\n'), source.Reason.empty() ? 0 : 1) << terminal;
            }
        }
    }
}

TEST_F(DesktopTest, TheLocaleFollowsTheEnvironment) {
    // LANGUAGE can take precedence over LANG, so it is emptied here to let LANG alone decide.
    const ScopedVariable preferred("LANGUAGE", "");
    // The encoding after the dot and the modifier after the @ are dropped, so "pt_BR.UTF-8"
    // becomes "pt_BR". "C" and an empty setting name no language and give "en_US".
    const std::pair<const char*, const char*> cases[] = {
        {"pt_BR.UTF-8", "pt_BR"}, {"de_DE@euro", "de_DE"}, {"ja", "ja"}, {"C.UTF-8", "en_US"}, {"", "en_US"}};
    for (const auto& [setting, id] : cases) {
        const ScopedVariable language("LANG", setting);
        EXPECT_EQ(Locale::OfDesktop().Id(), id);
    }
}

TEST_F(DesktopTest, TheBrowserIsGivenNothingButWebAddresses) {
    Stage stage;
    // The empty string, the option, the path and the file address must be dropped without an
    // error; the web address comes last, so it also shows that the refusals before it did not stop
    // the browser.
    for (const char* address : {"", "--help", "/bin/sh", "file:///etc/passwd", "https://example.org/privacy"}) {
        Browser::Current().Open(address);
    }
    EXPECT_THAT(Browser::Current().Opened, testing::ElementsAre("https://example.org/privacy"));
}

TEST_F(DesktopTest, TheLogNeverFollowsALinkOutOfTheDataFolder) {
    const Path victim = Home.Path / "victim";
    Disk.Replace(victim, "the player's own");
    std::filesystem::create_directories(Options.DataFolder);
    // The log's name now leads to a file outside the data folder. Opening it for writing would
    // follow the link and change that file.
    std::filesystem::create_symlink(victim, Options.DataFolder / LogFile::FILE_NAME);
    {
        Stage stage;
        Desktop::Install(Options);
        Log::Warning("A line for the log");
    }
    EXPECT_EQ(Disk.Read(victim), "the player's own");
    const std::string log = Disk.Read(Options.DataFolder / LogFile::FILE_NAME).value_or("");
    EXPECT_THAT(log, HasSubstr("A line for the log"));
    // The notice stands in the fresh log, so the link was moved away before the first line was
    // written.
    EXPECT_THAT(log, HasSubstr("Set aside what stood at the log's name as " +
                               (Options.DataFolder / "orvane.log.damaged-1").string()));
    // It is the link that was set aside: a look at the new name finds neither a plain file nor a
    // folder.
    EXPECT_EQ(Disk.Look(Options.DataFolder / "orvane.log.damaged-1"), Found::Other);
}

TEST_F(DesktopTest, WhatAKilledRunLeftHalfWrittenIsClearedAtStart) {
    const Path data = Options.DataFolder;
    const Path cloud = data / "cloud/saved-games";
    // These names are those of a file of the game with ".new" at the end, some with a number or
    // sixteen hexadecimal digits before it. Drafts are sought in the data folder and in its
    // subfolders.
    const std::vector<Path> drafts{data / "preferences.new",
                                   data / "preferences.4242.new",
                                   data / "preferences.0123456789abcdef.new",
                                   data / "saves/Level.bytes.77.new",
                                   data / "Harvest_Moon_Fair/top.png.00ff00ff00ff00ff.new",
                                   cloud / "Orvane.Cloud.Save.a1b2c3d4e5f60718.new"};
    // These must survive: finished files, a "notes.new" that belongs to no file of the game, and a
    // cloud draft written only a moment ago, which another device may still be writing.
    const std::vector<Path> kept{data / "keepsake", data / "notes.new", data / "saves/Level.bytes",
                                 cloud / "Orvane.Cloud.Save", cloud / "Orvane.Cloud.Save.ffffffffffffffff.new"};
    for (const Path& file : drafts) {
        Disk.Replace(file, "");
    }
    for (const Path& file : kept) {
        Disk.Replace(file, "kept");
    }
    // Only the older draft in the cloud folder is certain to be no other device's.
    const auto earlier = std::filesystem::file_time_type::clock::now() - std::chrono::minutes(2);
    // Two minutes of age are what sets this draft apart from the one that is kept; their names
    // have the same form.
    std::filesystem::last_write_time(cloud / "Orvane.Cloud.Save.a1b2c3d4e5f60718.new", earlier);

    Stage stage;
    Desktop::Install(Options);
    for (const Path& file : drafts) {
        EXPECT_FALSE(std::filesystem::exists(file)) << file;
    }
    // The content is compared as well, so a file that was emptied or replaced fails just like one
    // that was deleted.
    for (const Path& file : kept) {
        EXPECT_EQ(Disk.Read(file), "kept") << file;
    }
}

} // namespace
