/*
 * Checks that preferences, and files replaced whole or appended to, survive failed operations,
 * damaged bytes and strange things standing at their paths. Each test has its own temporary folder
 * and a disk that asks the `Fails` predicate whether an operation is to fail. Saving and reloading
 * use separate FilePreferences objects, so a value passes between them by way of the files alone.
 * Where a test must look past that disk, it reads through a plain DiskFiles. WriterTest adds a
 * background writer and holds it at a gate, so that the queue can be examined during a write.
 */
#include "platform/storage/file_preferences.h"
#include "platform/storage/preference_format.h"
#include "tests/support/failing_files.h"
#include "tests/support/stage_test.h"

#include <future>
#include <sys/stat.h>
#include <thread>

using namespace Platform;
using namespace std::string_literals;
using testing::AnyOf;
using testing::ElementsAre;
using testing::IsEmpty;
namespace fs = std::filesystem;

namespace {

class StorageTest : public StageTest {
protected:
    void Save(std::string progress) {
        FilePreferences preferences(Folder.Path);
        preferences.Set("progress", std::move(progress));
        preferences.Flush();
    }
    std::string Reloaded() { return FilePreferences(Folder.Path).GetString("progress"); }
    std::vector<std::string> Drafts() const {
        std::vector<std::string> drafts;
        for (const auto& entry : fs::directory_iterator(Folder.Path)) {
            if (Files::IsDraft(entry.path())) {
                drafts.push_back(entry.path().filename().string());
            }
        }
        return drafts;
    }

    /// Counts from the next operation. With `forGood` all after it fail too, as if the process had been killed.
    void FailOperation(int number, bool forGood) {
        Disk.Operations = 0;
        Disk.Failures = 0;
        // Captured by value, since the disk keeps the predicate after this call has returned. With
        // `number` 2, operation 2 alone fails; with `forGood`, so do 3, 4 and all that follow.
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
    // The `s` suffix keeps the zero byte and what follows it: 14 bytes, where a plain C string
    // would end after the 12th.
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
    // Zeroed once the preferences exist, so that what their construction does on the disk is not
    // counted.
    Disk.Operations = 0;
    preferences.Set("progress", "same");
    preferences.DeleteKey("absent");
    preferences.Flush();
    EXPECT_EQ(Disk.Operations, 0);
}

TEST_F(StorageTest, FailingTheNthOperationOfAFlushLosesNothing) {
    for (const bool killed : {false, true}) {
        // Each pass fails one operation further on, until `n` lies past the last. A flush of five
        // operations is broken at 1 to 5, and the loop ends at 6. The check that `n` exceeds 3
        // proves that at least three failures were really tried.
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
            // A killed process cannot tidy up, so a draft may stay behind then. After a single
            // failure the flush still has to remove its own.
            if (!killed) {
                EXPECT_THAT(Drafts(), IsEmpty());
            }
            // Both are allowed, as the failure may come before or after the new file is in place.
            EXPECT_THAT(Reloaded(), AnyOf("old", "new"));
            EXPECT_THAT(Logged.Errors(), IsEmpty());

            // No Set comes before this flush: the failed one must have kept the change pending, or
            // "old" could stay on disk.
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
        // Stricter than for a flush: the outcome and the file must agree, so a replacement that
        // reports failure may not have put the new bytes in place.
        EXPECT_EQ(Disk.Read(File), replaced ? "the new bytes" : "the old bytes");
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Folder.Path), {}), 1);
        if (replaced) {
            break;
        }
    }
}

// The next start would set such a file aside as damaged, and with it all that the file held.
TEST_F(StorageTest, NothingIsWrittenThatCouldNotBeReadBack) {
    Save("what the player has");
    // The value alone takes up the whole read limit, so with its key the encoded file is bound to
    // exceed it.
    Save(std::string(Files::MAX_READ_BYTES, 'x'));
    EXPECT_THAT(Logged.Errors(), ElementsAre(testing::HasSubstr("that are read back; it is kept as it is")));
    EXPECT_EQ(Reloaded(), "what the player has");
    EXPECT_THAT(Drafts(), IsEmpty());
}

TEST_F(StorageTest, AnyCutOrChangedByteIsNoticed) {
    const std::string bytes = PreferenceFormat::Encode({{"count", 12}, {"text", "abc"}});
    // Flipping the lowest bit always changes the byte, so each position is real damage. The cuts
    // run from the empty text to one byte short of the whole.
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        std::string changed = bytes;
        changed[at] ^= 1;
        EXPECT_FALSE(PreferenceFormat::Decode(changed)) << at;
        EXPECT_FALSE(PreferenceFormat::Decode(bytes.substr(0, at))) << at;
    }
}

TEST_F(StorageTest, ADamagedFileIsSetAsideAndTheLastGoodCopyUsed) {
    Save("first");
    // The second save is what turns "first" into the last good copy, so the damage below costs one
    // save and not the whole progress.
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
    // Fails only the move of the damaged file itself. Putting a draft in place is a rename too,
    // but its subject is the draft, so it would go through and destroy the garbage if the save did
    // not hold back.
    Disk.Fails = [&](const auto& next) { return next.What == FailingFiles::Kind::Rename && next.Subject == File; };
    Save("new");
    EXPECT_EQ(Disk.Read(File), "garbage");
}

TEST_F(StorageTest, WhateverStandsInTheWayOfASaveIsSetAsideAndTheSaveGoesOn) {
    const TempFolder outside;
    const Path victim = outside.Path / "victim";
    const std::pair<std::string_view, std::function<void(const Path&)>> cases[] = {
        {FilePreferences::LAST_GOOD_NAME, [](const Path& at) { fs::create_directories(at / "inside"); }},
        {FilePreferences::LAST_GOOD_NAME, [&](const Path& at) { fs::create_symlink(victim, at); }},
        {FilePreferences::FILE_NAME, [](const Path& at) { fs::create_directories(at / "inside"); }},
        {FilePreferences::FILE_NAME, [&](const Path& at) { fs::create_symlink(victim, at); }},
    };
    for (const auto& [name, plant] : cases) {
        SCOPED_TRACE(name);
        fs::remove_all(Folder.Path);
        Save("first");
        Save("second");
        Disk.Replace(victim, "the player's own");
        fs::remove(Folder.Path / name);
        plant(Folder.Path / name);
        FilePreferences preferences(Folder.Path);
        preferences.Set("progress", "third");
        preferences.Flush();
        preferences.Set("progress", "fourth");
        preferences.Flush();

        EXPECT_EQ(Logged.Count("Not saved"), 0);
        EXPECT_EQ(Reloaded(), "fourth");
        EXPECT_EQ(Disk.Look(Folder.Path / name), Found::File);
        EXPECT_NE(Disk.Look(Folder.Path / fmt::format("{0}.damaged-1", name)), Found::Nothing);
        EXPECT_EQ(DiskFiles().Read(victim), "the player's own");
        Logged.Clear();
    }
}

TEST_F(StorageTest, DraftsCannotBeGuessedAndNeverFollowALink) {
    const TempFolder outside;
    const Path victim = outside.Path / "victim";
    Disk.Replace(victim, "the player's own");
    // Links laid at two names that could be foreseen, one fixed and one made from the process id.
    // A save that drafted under either and followed it would write over the victim.
    fs::create_symlink(victim, Folder.Path / "preferences.new");
    fs::create_symlink(victim, Folder.Path / fmt::format("preferences.{0}.new", getpid()));
    Save("first");
    Save("second");
    EXPECT_EQ(Reloaded(), "second");
    EXPECT_EQ(DiskFiles().Read(victim), "the player's own");

    const Path file = Folder.Path / "file";
    EXPECT_NE(Files::DraftOf(file), Files::DraftOf(file));
    EXPECT_TRUE(Files::IsDraft(Files::DraftOf(file)));
    for (const char* name : {"file", "file.new", "file.damaged-1", "new", ".new", "notes.cafe.new"}) {
        EXPECT_FALSE(Files::IsDraft(Folder.Path / name)) << name;
    }
    // A draft is made new: a link, or a file, at its name stops it.
    EXPECT_THROW(Disk.Write(Folder.Path / "preferences.new", "through the link"), FileError);
    EXPECT_THROW(Disk.Write(Folder.Path / FilePreferences::FILE_NAME, "over the file"), FileError);
    EXPECT_EQ(DiskFiles().Read(victim), "the player's own");
}

TEST_F(StorageTest, AnAppendedFileThatIsNotTheGamesOwnIsSetAsideAndBegunAfresh) {
    const TempFolder outside;
    const Path victim = outside.Path / "victim";
    Disk.Replace(victim, "the player's own");
    const Path file = Folder.Path / "events.jsonl";
    // The hard link is a regular file by its type, yet appending to it would change the victim's
    // bytes. The pipe has no reader, and opening one for writing ordinarily waits until there is
    // one.
    for (const auto& plant : std::initializer_list<std::function<void()>>{
             [&] { fs::create_symlink(victim, file); },
             [&] { fs::create_directories(file / "inside"); },
             [&] { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); },
             [&] { fs::create_hard_link(victim, file); },
         }) {
        fs::remove_all(Folder.Path);
        fs::create_directories(Folder.Path);
        plant();
        const Appended first = Disk.Append(file, "one\n");
        const Appended second = Disk.Append(file, "two\n");
        EXPECT_EQ(first.SetAside, file.string() + ".damaged-1");
        EXPECT_FALSE(second.SetAside);
        EXPECT_EQ(second.Size, 8);
        EXPECT_EQ(Disk.Read(file), "one\ntwo\n");
        EXPECT_NE(Disk.Look(file.string() + ".damaged-1"), Found::Nothing);
    }
    EXPECT_EQ(DiskFiles().Read(victim), "the player's own");
}

/// The disk, with the writer beside the frame, holding each draft's write until the test lets it go.
class WriterTest : public StorageTest {
public:
    // The order matters. A write held at the gate would keep Finish from returning, so the gate
    // opens first. The predicate uses this object's members, and is replaced once the writer has
    // finished with it.
    ~WriterTest() override {
        Release();
        Disk.Finish();
        Disk.Fails = [](const auto&) { return false; };
    }
    WriterTest(const WriterTest&) = delete;
    WriterTest& operator=(const WriterTest&) = delete;

protected:
    WriterTest() {
        Disk.StartWriter();
        Disk.Fails = [this](const FailingFiles::Operation& operation) {
            if (operation.What == FailingFiles::Kind::Write) {
                // Counted before the wait, so WaitUntilHeld returns while the write is still at
                // the gate. Once the gate is open the wait returns at once, and later writes pass
                // straight through.
                ++Held;
                Released.wait();
                // The dot keeps a failing `a` from matching drafts of `ab`. With Failing empty the
                // prefix is a lone dot, which no absolute path begins with.
                return operation.Subject.string().starts_with(Failing.string() + ".");
            }
            if (operation.What == FailingFiles::Kind::Rename && Files::IsDraft(operation.Subject)) {
                // Taking off two extensions turns a draft such as `a.x.new` back into `a`.
                Placed.push_back(operation.Subject.stem().stem().filename().string());
            }
            return false;
        };
    }
    void Release() {
        // A promise may be set only once, and the destructor releases again after a test that has
        // already done so.
        if (!std::exchange(IsReleased, true)) {
            Gate.set_value();
        }
    }
    void WaitUntilHeld(int writes) const {
        while (Held < writes) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    std::promise<void> Gate;
    std::shared_future<void> Released = Gate.get_future().share();
    bool IsReleased = false;
    std::atomic<int> Held = 0;
    /// The files whose drafts were put in place, in order.
    std::vector<std::string> Placed;
    Path Failing;
};

TEST_F(WriterTest, TheFrameGoesOnWhileTheWriterWritesAndReadsBackWhatItWrote) {
    const Path a = Folder.Path / "a";
    const Path b = Folder.Path / "b";
    Disk.Put({.File = a, .Bytes = "a1"});
    // The writer must have taken "a1" first. Were it still queued, "a2" would take its place and
    // Held would end at 2 instead of 3.
    WaitUntilHeld(1);
    Disk.Put({.File = a, .Bytes = "a2"});
    Disk.Put({.File = b, .Bytes = "b1"});
    Disk.Put({.File = a, .Bytes = "a3"});
    EXPECT_EQ(Disk.Read(a), "a3");
    EXPECT_EQ(Disk.Read(b), "b1");
    EXPECT_TRUE(Disk.Exists(b));
    EXPECT_FALSE(DiskFiles().Exists(b));

    Release();
    Disk.Finish();
    // "a2" never reached the disk: "a3" took its place, after "b1", which was asked for before it.
    EXPECT_EQ(Held, 3);
    EXPECT_THAT(Placed, ElementsAre("a", "b", "a"));
    EXPECT_EQ(DiskFiles().Read(a), "a3");
    EXPECT_EQ(DiskFiles().Read(b), "b1");
    EXPECT_THAT(Drafts(), IsEmpty());
}

TEST_F(WriterTest, AFailedWriteIsLoggedOnTheFrameOnceAndTheNextFlushMakesItGood) {
    // Opened at once, as this test fails writes instead of holding them, and Finish would
    // otherwise wait for ever.
    Release();
    Save("old");
    // Waits until "old" is written and the writer idle, so that changing Failing cannot meet a
    // write in progress.
    Disk.Finish();
    Failing = File;
    FilePreferences preferences(Folder.Path);
    preferences.Set("progress", "new");
    preferences.Flush();
    Disk.Finish();
    EXPECT_EQ(Logged.Count("Not saved"), 1);
    EXPECT_EQ(DiskFiles().Read(File).value_or("").find("new"), std::string::npos);
    EXPECT_THAT(Drafts(), IsEmpty());

    Failing.clear();
    preferences.Flush();
    Disk.Finish();
    EXPECT_EQ(Logged.Count("Not saved"), 1);
    EXPECT_EQ(Reloaded(), "new");
    Logged.Clear();
}

} // namespace
