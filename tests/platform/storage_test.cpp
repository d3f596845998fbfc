#include "platform/storage/file_preferences.h"
#include "platform/storage/preference_format.h"
#include "tests/support/failing_files.h"
#include "tests/support/stage_test.h"

using namespace Platform;
using namespace std::string_literals;
using testing::AnyOf;
using testing::IsEmpty;

namespace {

class StorageTest : public StageTest {
protected:
    void Save(std::string progress) {
        FilePreferences preferences(Folder.Path);
        preferences.Set("progress", std::move(progress));
        preferences.Flush();
    }
    std::string Reloaded() { return FilePreferences(Folder.Path).GetString("progress"); }

    /// Counts from the next operation. With `forGood` all after it fail too, as if the process had been killed.
    void FailOperation(int number, bool forGood) {
        Disk.Operations = 0;
        Disk.Failures = 0;
        Disk.Fails = [=](const auto& next) { return next.Number == number || (forGood && next.Number > number); };
    }
    void MendDisk() {
        Disk.Fails = [](const auto&) { return false; };
    }

    TempFolder Folder;
    const Path File = Folder.Path / FilePreferences::FILE_NAME;
    FailingFiles& Disk = Files::Install<FailingFiles>();
};

TEST_F(StorageTest, EveryKindOfValueSurvivesARestartExactly) {
    const std::string awkward = "two\nlines 3:\0\xff"s;
    FilePreferences before(Folder.Path);
    before.Set("integer", std::numeric_limits<int>::min());
    before.Set("float", 0.1f);
    before.Set(awkward, awkward);
    before.Set("deleted", 1);
    before.DeleteKey("deleted");
    before.Flush();

    const FilePreferences after(Folder.Path);
    EXPECT_EQ(after.GetInt("integer"), std::numeric_limits<int>::min());
    EXPECT_EQ(after.GetFloat("float"), 0.1f);
    EXPECT_EQ(after.GetString(awkward), awkward);
    EXPECT_FALSE(after.HasKey("deleted"));
    EXPECT_EQ(after.GetString("integer"), "");
}

TEST_F(StorageTest, AFlushThatChangesNothingTouchesNoFile) {
    Save("same");
    FilePreferences preferences(Folder.Path);
    Disk.Operations = 0;
    preferences.Set("progress", "same");
    preferences.DeleteKey("absent");
    preferences.Flush();
    EXPECT_EQ(Disk.Operations, 0);
}

TEST_F(StorageTest, FailingTheNthOperationOfAFlushLosesNothing) {
    for (const bool killed : {false, true}) {
        for (int n = 1;; ++n) {
            SCOPED_TRACE(fmt::format("operation {0}, killed {1}", n, killed));
            Save("old");
            FilePreferences preferences(Folder.Path);
            preferences.Set("progress", "new");
            FailOperation(n, killed);
            preferences.Flush();
            MendDisk();
            if (Disk.Failures == 0) {
                EXPECT_GT(n, 3);
                break;
            }
            EXPECT_EQ(Logged.Count("Not saved"), 1);
            Logged.Clear();
            EXPECT_THAT(Reloaded(), AnyOf("old", "new"));
            EXPECT_THAT(Logged.Errors(), IsEmpty());

            preferences.Flush();
            EXPECT_EQ(Reloaded(), "new");
        }
    }
}

TEST_F(StorageTest, AReplacedFileIsWhollyOldOrWhollyNew) {
    for (int n = 1;; ++n) {
        Disk.Replace(File, "the old bytes");
        FailOperation(n, false);
        const bool replaced = Guarded("replacing", [&] { Disk.Replace(File, "the new bytes"); });
        MendDisk();
        Logged.Clear();
        EXPECT_EQ(Disk.Read(File), replaced ? "the new bytes" : "the old bytes");
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Folder.Path), {}), 1);
        if (replaced) {
            break;
        }
    }
}

TEST_F(StorageTest, AnyCutOrChangedByteIsNoticed) {
    const std::string bytes = PreferenceFormat::Encode({{"count", 12}, {"text", "abc"}});
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        std::string changed = bytes;
        changed[at] ^= 1;
        EXPECT_FALSE(PreferenceFormat::Decode(changed)) << at;
        EXPECT_FALSE(PreferenceFormat::Decode(bytes.substr(0, at))) << at;
    }
}

TEST_F(StorageTest, ADamagedFileIsSetAsideAndTheLastGoodCopyUsed) {
    Save("first");
    Save("second");
    Disk.Replace(File, "garbage");
    EXPECT_EQ(Reloaded(), "first");
    Disk.Replace(File, "more garbage");
    EXPECT_EQ(Reloaded(), "first");

    EXPECT_EQ(Disk.Read(Folder.Path / "preferences.damaged-1"), "garbage");
    EXPECT_EQ(Disk.Read(Folder.Path / "preferences.damaged-2"), "more garbage");
    Logged.Clear();
    EXPECT_EQ(Reloaded(), "first");
    EXPECT_THAT(Logged.Errors(), IsEmpty());
}

TEST_F(StorageTest, ADamagedFileThatCannotBeMovedIsNotOverwritten) {
    Disk.Replace(File, "garbage");
    Disk.Fails = [&](const auto& next) { return next.What == FailingFiles::Kind::Rename && next.Subject == File; };
    Save("new");
    EXPECT_EQ(Disk.Read(File), "garbage");
}

} // namespace
