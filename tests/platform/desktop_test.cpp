#include "platform/desktop.h"
#include "platform/platform.h"
#include "tests/support/scoped_variable.h"
#include "tests/support/stage_test.h"

using namespace Platform;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

namespace {

class DesktopTest : public testing::Test {
protected:
    TempFolder Home;
    DesktopOptions Options{.DataFolder = Home.Path / "data", .SettingsFolder = Home.Path};
    DiskFiles Disk;
};

TEST_F(DesktopTest, TheStandardFoldersHoldTheDataAndTheSettings) {
    const ScopedVariable home("HOME", Home.Path);
    const ScopedVariable data("XDG_DATA_HOME", "relative/paths/are/ignored");
    const ScopedVariable config("XDG_CONFIG_HOME", Home.Path / "config");
    Disk.Replace(Home.Path / "config/orvane/settings.json", R"({"store_url": "https://example.org", "id": 7})");

    Stage stage;
    Desktop::Install({});
    EXPECT_EQ(Folders::Current().Data, Home.Path / ".local/share/orvane");
    EXPECT_EQ(Folders::Current().Cloud, Home.Path / ".local/share/orvane/cloud");
    EXPECT_EQ(Settings::Current().Get("store_url"), "https://example.org");
    EXPECT_EQ(Settings::Current().Get("id"), "7");
    EXPECT_EQ(Settings::Current().Get("absent"), "");
}

TEST_F(DesktopTest, MalformedSettingsStopTheStartWithoutBeingQuoted) {
    Disk.Replace(Home.Path / "settings.json", R"({"token": "hunter2)");
    Stage stage;
    EXPECT_THAT([&] { Desktop::Install(Options); },
                ThrowsMessage<FileError>(AllOf(HasSubstr("settings.json"), Not(HasSubstr("hunter2")))));
}

TEST_F(DesktopTest, OneGameAtATimeHoldsADataFolder) {
    {
        Stage stage;
        Desktop::Install(Options);
        EXPECT_THAT([&] { FolderLock second(Options.DataFolder); }, ThrowsMessage<FileError>(HasSubstr("already")));
    }
    EXPECT_NO_THROW(FolderLock next(Options.DataFolder));
}

TEST_F(DesktopTest, UnflushedPreferencesAreSavedWhenTheRunEnds) {
    for (int launches = 0; launches < 2; ++launches) {
        Stage stage;
        Desktop::Install(Options);
        EXPECT_EQ(Preferences::Current().GetInt("launches"), launches);
        Preferences::Current().Set("launches", launches + 1);
    }
}

TEST_F(DesktopTest, TheLogStaysWithinItsLimitAndOffTheTerminal) {
    Stage stage;
    for (const bool verbose : {false, true}) {
        testing::internal::CaptureStderr();
        {
            const LogFile log(Home.Path, verbose);
            Log::Error("Something broke");
        }
        EXPECT_EQ(testing::internal::GetCapturedStderr().ends_with("Something broke\n"), verbose);
    }

    Desktop::Install(Options);
    for (std::size_t written = 0; written < 3 * LogFile::MAX_BYTES; written += LogFile::MAX_LINE) {
        Log::Info(std::string(2 * LogFile::MAX_LINE, 'x'));
    }
    Log::Info("The last line");
    std::uintmax_t total = 0;
    for (const auto& entry : std::filesystem::directory_iterator(Options.DataFolder)) {
        total += entry.is_regular_file() ? entry.file_size() : 0;
    }
    EXPECT_LE(total, 2 * LogFile::MAX_BYTES);
    EXPECT_THAT(*Disk.Read(Options.DataFolder / LogFile::FILE_NAME), testing::EndsWith("The last line\n"));
}

TEST_F(DesktopTest, TheLogNeverFollowsALinkOutOfTheDataFolder) {
    const Path victim = Home.Path / "victim";
    Disk.Replace(victim, "the player's own");
    std::filesystem::create_directories(Options.DataFolder);
    std::filesystem::create_symlink(victim, Options.DataFolder / LogFile::FILE_NAME);
    {
        Stage stage;
        Desktop::Install(Options);
        Log::Warning("A line for the log");
    }
    EXPECT_EQ(Disk.Read(victim), "the player's own");
    const std::string log = Disk.Read(Options.DataFolder / LogFile::FILE_NAME).value_or("");
    EXPECT_THAT(log, HasSubstr("A line for the log"));
    EXPECT_THAT(log, HasSubstr("set aside as " + (Options.DataFolder / "orvane.log.damaged-1").string()));
    EXPECT_EQ(Disk.Look(Options.DataFolder / "orvane.log.damaged-1"), Found::Other);
}

TEST_F(DesktopTest, WhatAKilledRunLeftHalfWrittenIsClearedAtStart) {
    const Path data = Options.DataFolder;
    const Path cloud = data / "cloud/saved-games";
    const std::vector<Path> drafts{data / "preferences.new",
                                   data / "preferences.4242.new",
                                   data / "preferences.0123456789abcdef.new",
                                   data / "saves/Level.bytes.77.new",
                                   data / "Harvest_Moon_Fair/top.png.00ff00ff00ff00ff.new",
                                   cloud / "Orvane.Cloud.Save.a1b2c3d4e5f60718.new"};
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
    std::filesystem::last_write_time(cloud / "Orvane.Cloud.Save.a1b2c3d4e5f60718.new", earlier);

    Stage stage;
    Desktop::Install(Options);
    for (const Path& file : drafts) {
        EXPECT_FALSE(std::filesystem::exists(file)) << file;
    }
    for (const Path& file : kept) {
        EXPECT_EQ(Disk.Read(file), "kept") << file;
    }
}

TEST_F(DesktopTest, TheLocaleFollowsTheEnvironment) {
    const ScopedVariable preferred("LANGUAGE", "");
    const std::pair<const char*, const char*> cases[] = {
        {"pt_BR.UTF-8", "pt_BR"}, {"de_DE@euro", "de_DE"}, {"ja", "ja"}, {"C.UTF-8", "en_US"}, {"", "en_US"}};
    for (const auto& [setting, id] : cases) {
        const ScopedVariable language("LANG", setting);
        EXPECT_EQ(Locale::OfDesktop().Id(), id);
    }
}

TEST_F(DesktopTest, TheBrowserIsGivenNothingButWebAddresses) {
    Stage stage;
    for (const char* address : {"", "--help", "/bin/sh", "file:///etc/passwd", "https://example.org/privacy"}) {
        Browser::Current().Open(address);
    }
    EXPECT_THAT(Browser::Current().Opened, testing::ElementsAre("https://example.org/privacy"));
}

} // namespace
