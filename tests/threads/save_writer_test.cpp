// The writer beside the frame: the frame hands it saves and reads them back while it writes; and a long save, which
// is read, fingerprinted and made into text beside the frame. Under the thread sanitizer, this shows any state that
// the threads share unguarded.

#include "flow/save/player_save.h"
#include "framework/save/cloud_save_service.h"
#include "platform/desktop.h"
#include "platform/game_services/folder_game_services.h"
#include "platform/storage/file_preferences.h"
#include "tests/support/stage_test.h"

namespace {

using namespace Platform;

using SaveWriterTest = StageTest;

TEST_F(SaveWriterTest, SavesHandedOverEveryFrameAreReadBackAndTheNewestLands) {
    constexpr int FRAMES = 200;
    /// So that some of the writes are waited for, and some are taken over by newer ones.
    constexpr int FINISH_EVERY = 50;
    const TempFolder folder;
    // From here on a thread of its own writes the saves, so Put can return before the bytes are on
    // the disk.
    Files::Install<DiskFiles>().StartWriter();
    const Path notes = folder.Path / "saves/notes.json";
    {
        // The block ends this object before another one opens the same folder below.
        FilePreferences preferences(folder.Path);
        for (int frame = 1; frame <= FRAMES; ++frame) {
            preferences.Set("frame", frame);
            preferences.Flush();
            Files::Current().Put({.File = notes, .Bytes = std::to_string(frame)});
            // The newest bytes must come back even while their write is still pending.
            ASSERT_EQ(Files::Current().Read(notes), std::to_string(frame));
            Step();
            // The last frame, 200, is a multiple of 50, so the final saves are waited for as well,
            // before the checks below look at the disk.
            if (frame % FINISH_EVERY == 0) {
                Files::Current().Finish();
            }
        }
    }
    EXPECT_EQ(FilePreferences(folder.Path).GetInt("frame"), FRAMES);
    // A fresh DiskFiles has taken no saves, so it can only answer from the disk.
    EXPECT_EQ(DiskFiles().Read(notes), std::to_string(FRAMES));
    EXPECT_TRUE(DiskFiles().Exists(folder.Path / FilePreferences::LAST_GOOD_NAME));
}

TEST_F(SaveWriterTest, TheProgressIsMadeIntoTextBesideTheFrameAndTheLastOfItStored) {
    constexpr int SAVES = 5;
    const TempFolder folder;
    Desktop::Install({.DataFolder = folder.Path, .SettingsFolder = folder.Path});
    auto& save = Build([](Object& root) -> PlayerSave& { return root.Add<PlayerSave>(); });
    save.Initialize(std::make_unique<PlayerPrefsService>(PlayerSave::CLOUD_KEY),
                    std::make_unique<PlayerPrefsService>(PlayerSave::LOCAL_KEY));
    // A thousand levels make the save long enough for its making to overlap with the frames.
    for (int level = 0; level < 1000; ++level) {
        save.InfiniteSaveData().InfiniteLevelSaveData.push_back({level, 3, true});
    }
    for (int whispers = 1; whispers <= SAVES; ++whispers) {
        save.SetTotalWhisperCollected(whispers);
        // Twice the delay lets each change be saved on its own before the next one comes.
        Wait(2 * PlayerSave::CLOUD_SAVE_DELAY);
    }
    // No frame follows this change, so it is up to the shutdown to store it: the value wanted is
    // 6, not the 5 of the last wait.
    save.SetTotalWhisperCollected(SAVES + 1);
    Host.Shutdown();
    const std::string stored = FilePreferences(folder.Path).GetString(PlayerSave::CLOUD_KEY);
    EXPECT_EQ(PlayerSave::GetDecryptedObject<Orvane::Save::CloudSaveData>(stored).TotalWhisperCollected, SAVES + 1);
}

TEST(LongSaveTest, IsReadAndMadeBesideTheFramesThatGoOnMeanwhile) {
    HostOptions paced = Stage::DefaultOptions();
    // The other tests here step as fast as they can; this one keeps the host's pace, so it makes
    // its own stage instead of using the fixture.
    paced.Paced = true;
    Stage stage(paced);
    const TempFolder home;
    Desktop::Install(
        {.DataFolder = home.Path / "phone", .CloudFolder = home.Path / "cloud", .SettingsFolder = home.Path});
    // Makes 20,000 device names that start with the given word, so that the saves of two devices
    // have no name in common and a merge must keep them all.
    const auto longSave = [](std::string_view device, int level) {
        Orvane::Save::CloudSaveData save;
        for (int number = 0; number < 20'000; ++number) {
            save.DeviceInfoSaveData.DevicesUsed.push_back(fmt::format("{0}-{1}", device, number));
        }
        save.LevelPackagesSave.GetPack("0").GetLevel(level).IsCompleted = true;
        return PlayerSave::GetEncryptedString(&save);
    };
    // The phone's save lies in the preferences and the tablet's in the cloud folder. Both must be
    // in place before the reading starts.
    PlayerPrefsService(PlayerSave::CLOUD_KEY).SetSave(longSave("phone", 1));
    Files::Current().Replace(FolderGameServices::FileOf(std::string(PlayerSave::CLOUD_KEY)), longSave("tablet", 2));
    GameServices::Current().SignIn();

    // The reading starts before any PlayerSave exists, and frames go on until it is done. Only
    // then is the object built that takes the result.
    PlayerSave::ReadAhead();
    ASSERT_TRUE(stage.WaitForThreads(PlayerSave::IsReadAhead));
    auto& save = stage.Build([](Object& root) -> PlayerSave& { return root.Add<PlayerSave>(); });
    save.Initialize(std::make_unique<CloudSaveService>(PlayerSave::CLOUD_KEY, PlayerSave::CLOUD_KEY),
                    std::make_unique<PlayerPrefsService>(PlayerSave::LOCAL_KEY));
    // The count reaches 40,000 only when both saves have been read and merged, 20,000 names from
    // each.
    ASSERT_TRUE(
        stage.WaitForThreads([&] { return save.CloudSaveData.DeviceInfoSaveData.DevicesUsed.size() == 40'000; }));
    save.SaveToCloud();
    // The save is finished off the frame, and this line in the log is the sign that it went
    // through.
    ASSERT_TRUE(stage.WaitForThreads([&] { return stage.Logged.Has(std::string(PlayerSave::CLOUD_KEY) + " Saved!"); }));
    stage.Host.Shutdown();
    const auto stored = PlayerSave::GetDecryptedObject<Orvane::Save::CloudSaveData>(
        *DiskFiles().Read(FolderGameServices::FileOf(std::string(PlayerSave::CLOUD_KEY))));
    // The cloud's file began with the tablet's 20,000 names alone, so this count proves that the
    // merged save replaced it.
    EXPECT_EQ(stored.DeviceInfoSaveData.DevicesUsed.size(), 40'000u);
}

} // namespace
