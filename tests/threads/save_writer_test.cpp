// The writer beside the frame: the frame hands it saves and reads them back while it writes. Under the thread
// sanitizer, this shows any state of the writer that the two threads share unguarded.

#include "flow/save/player_save.h"
#include "platform/desktop.h"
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
    Files::Install<DiskFiles>().StartWriter();
    const Path notes = folder.Path / "saves/notes.json";
    {
        FilePreferences preferences(folder.Path);
        for (int frame = 1; frame <= FRAMES; ++frame) {
            preferences.Set("frame", frame);
            preferences.Flush();
            Files::Current().Put({.File = notes, .Bytes = std::to_string(frame)});
            ASSERT_EQ(Files::Current().Read(notes), std::to_string(frame));
            Step();
            if (frame % FINISH_EVERY == 0) {
                Files::Current().Finish();
            }
        }
    }
    EXPECT_EQ(FilePreferences(folder.Path).GetInt("frame"), FRAMES);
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
    for (int level = 0; level < 1000; ++level) {
        save.InfiniteSaveData().InfiniteLevelSaveData.push_back({level, 3, true});
    }
    for (int whispers = 1; whispers <= SAVES; ++whispers) {
        save.SetTotalWhisperCollected(whispers);
        Wait(2 * PlayerSave::CLOUD_SAVE_DELAY);
    }
    save.SetTotalWhisperCollected(SAVES + 1);
    Host.Shutdown();
    const std::string stored = FilePreferences(folder.Path).GetString(PlayerSave::CLOUD_KEY);
    EXPECT_EQ(PlayerSave::GetDecryptedObject<Orvane::Save::CloudSaveData>(stored).TotalWhisperCollected, SAVES + 1);
}

} // namespace
