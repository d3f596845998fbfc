// The writer beside the frame: the frame hands it saves and reads them back while it writes. Under the thread
// sanitizer, this shows any state of the writer that the two threads share unguarded.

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

} // namespace
