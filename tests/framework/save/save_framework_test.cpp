/*
 * Checks what the game keeps between launches: encrypted texts, preferences, saved objects and the
 * cloud save. The fixtures send data and cloud files to a temporary folder and install file access
 * that can be made to fail or to run code just before an operation. The cloud tests sign in,
 * collect the texts that the service delivers, report them as merged and set a new save, in that
 * order. Frames are stepped in between, because requests are not answered at once.
 */
#include "framework/prefs/ph_player_prefs.h"
#include "framework/prefs/session_tracker.h"
#include "framework/save/class_object.h"
#include "framework/save/cloud_save_service.h"
#include "framework/save/save_system.h"
#include "framework/save/string_encrypt.h"
#include "platform/game_services/folder_game_services.h"
#include "platform/platform.h"
#include "platform/storage/file_preferences.h"
#include "tests/support/failing_files.h"
#include "tests/support/stage_test.h"

#include <fstream>

using namespace Platform;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// After the tag "2.0" the shifts run from 3 to 9 and start again: eight times 'a' gives d to j and
// then d, and '~' (126) moves by 4 to 130, which is U+0082. Texts already stored depend on this
// exact result, so a round trip alone would not be enough. Without the tag the shifts start at 0,
// so "ab" reads as "aa".
TEST(StringEncrypt, StoredTextsStayReadable) {
    EXPECT_EQ(StringEncrypt::Encrypt("aaaaaaaa~"), "2.0defghijd\u0082");
    EXPECT_EQ(StringEncrypt::Decrypt("2.0defghijd\u0082"), "aaaaaaaa~");
    EXPECT_EQ(StringEncrypt::Decrypt("ab"), "aa") << "the form before the tag";
}

// The plain text "2.0" equals the tag and must still come back as text.
TEST(StringEncrypt, AnyTextComesBack) {
    // The last three shift into a surrogate, out of a pair, and round the end of the units.
    for (const std::string_view text : {"", "2.0", "olá 灯 🏮", "\uD7FF\uD7FF", "\U0010FFFF\U000103FF", "\uFFFF"}) {
        EXPECT_EQ(StringEncrypt::Decrypt(StringEncrypt::Encrypt(text)), text);
    }
}

class SaveFrameworkTest : public StageTest {
protected:
    // Both folders are set here, in the base constructor, so that members of derived fixtures can
    // already work out paths from them.
    SaveFrameworkTest() {
        Folders::Current().Data = Folder.Path;
        Folders::Current().Cloud = Folder.Path / "cloud";
    }

    TempFolder Folder;
    // A reference to the installed file access, through which tests look at files, replace them
    // and set Fails.
    FailingFiles& Disk = Files::Install<FailingFiles>();
};

TEST_F(SaveFrameworkTest, OnlyTheFirstLaunchIsAnnouncedAndItsCountWaitsForTheNextFlush) {
    Preferences::Install<FilePreferences>(Folder.Path);
    int announced = 0;
    SessionTracker::OnFirstBoot.Add([&] { ++announced; });
    for (int launch = 0; launch < 2; ++launch) {
        Build([](Object& root) { root.Add<SessionTracker>(); });
        Step();
        EXPECT_EQ(announced, 1);
    }
    // A new FilePreferences reads what is on disk, so it shows that neither launch has written its
    // count yet.
    EXPECT_FALSE(FilePreferences(Folder.Path).HasKey("session"));

    // Setting this value flushes the waiting count along with it; the bool itself is stored as the
    // number 1.
    PhPlayerPrefs::SetBool("consent_asked", true);
    const FilePreferences stored(Folder.Path);
    EXPECT_EQ(stored.GetInt("session"), 2);
    EXPECT_EQ(stored.GetInt("consent_asked"), 1);

    // The count stays at the largest int, where adding one would overflow.
    PhPlayerPrefs::SetInt("session", std::numeric_limits<int>::max());
    Build([](Object& root) { root.Add<SessionTracker>(); });
    EXPECT_EQ(PhPlayerPrefs::GetInt("session"), std::numeric_limits<int>::max());
}

// RECORD_FIELDS lists what is cloned, compared and stored. Oil is a pointer so that a shallow copy
// can be told from a deep one.
struct Lantern {
    std::string Name;
    std::shared_ptr<int> Oil;
    RECORD_FIELDS(Name, Oil)
};

TEST_F(SaveFrameworkTest, ACloneIsEqualAndSharesNothing) {
    const Lantern source{"brass", std::make_shared<int>(3)};
    const Lantern clone = ClassObject::Clone(source);
    EXPECT_TRUE(ClassObject::Compare(source, clone));
    // Had the clone shared the pointer, this would raise both values to 4 and the two would still
    // compare equal.
    ++*clone.Oil;
    EXPECT_FALSE(ClassObject::Compare(source, clone));

    // A type without listed fields is refused even for a null pointer, whereas a null Lantern
    // simply clones to null.
    struct Unlisted {};
    EXPECT_EQ(ClassObject::Clone(std::shared_ptr<Lantern>()), nullptr);
    EXPECT_THROW(ClassObject::Clone(std::shared_ptr<Unlisted>()), std::invalid_argument);
}

TEST_F(SaveFrameworkTest, StoredObjectsComeBackAndMissingOnesAreReported) {
    EXPECT_EQ(SaveSystem::Load<int>("level.current"), 0);
    EXPECT_EQ(SaveSystem::LoadResource<Lantern>("Nowhere"), nullptr);
    // Folder and name are joined as they stand, which gives "saveslevel.current"; a name that
    // belongs inside a folder brings its own slash, as "/lantern" does below.
    EXPECT_THAT(Logged.Errors(), ElementsAre("Save not found in " + Folder.Path.string() + "/saveslevel.current",
                                             "Did not find asset at Path: Nowhere"));

    SaveSystem::Save(7, "level.current");
    SaveSystem::Save(Lantern{"tin"}, "/lantern", "/things");
    EXPECT_TRUE(SaveSystem::SaveExists("level.current"));
    EXPECT_EQ(SaveSystem::Load<int>("level.current"), 7);
    EXPECT_EQ(SaveSystem::Load<Lantern>("/lantern", "/things").Name, "tin");

    Disk.Replace(Folder.Path / "things/lantern.bytes", "{");
    // A missing save yields a default value and a logged error, but a damaged one throws.
    EXPECT_THROW(SaveSystem::Load<Lantern>("/lantern", "/things"), JsonError);
}

// Each write must find the link, rename it with ".damaged-1" and make a real folder in its place.
// The link's target staying empty proves that nothing went through it.
TEST_F(SaveFrameworkTest, AFolderOfTheGamesThatIsALinkIsSetAsideAndNotWrittenThrough) {
    const TempFolder elsewhere;
    const std::pair<Path, std::function<void()>> cases[] = {
        {Folder.Path / "things", [] { SaveSystem::Save(Lantern{"tin"}, "/lantern", "/things"); }},
        {Folder.Path / "cloud/saved-games",
         [] {
             FolderGameServices services;
             services.SignIn();
             services.OpenSavedGame("Progress", [&](const SavedGame& game, const std::string&) {
                 services.WriteSavedGame(game, "progress",
                                         [](const SavedGame&, const std::string& error) { EXPECT_EQ(error, ""); });
             });
             // The write is requested only inside the callback of the open, so requests are
             // finished a second time to complete it.
             services.FinishRequests();
             services.FinishRequests();
         }},
    };
    for (const auto& [folder, write] : cases) {
        SCOPED_TRACE(folder);
        std::filesystem::create_directories(folder.parent_path());
        std::filesystem::create_directory_symlink(elsewhere.Path, folder);
        write();
        EXPECT_TRUE(std::filesystem::is_empty(elsewhere.Path));
        EXPECT_EQ(Disk.Look(folder), Found::Folder);
        EXPECT_EQ(Disk.Look(folder.string() + ".damaged-1"), Found::Other);
        EXPECT_EQ(Logged.Count("is not a folder of the game's own"), 1);
        // Cleared so that the next case counts only its own message.
        Logged.Clear();
    }
}

class CloudSaveServiceTest : public SaveFrameworkTest {
protected:
    CloudSaveServiceTest() {
        Disk.Replace(CloudFile, "from another device");
        Service.OnSaveSync.Add([this](const std::string& data, std::string_view) { Delivered.push_back(data); });
    }

    void SignIn() {
        GameServices::Current().SignIn();
        Step(5);
    }

    /// The other device's text, the last delivered, is still there; the merge is written next.
    void ExpectMergedBeforeWritten(const std::string& merged) {
        EXPECT_EQ(Disk.Read(CloudFile), Delivered.back());
        // Merged has to come before SetSave: without it the new text would stay on the device and
        // not reach the cloud file.
        Service.Merged(Delivered.back());
        Service.SetSave(merged);
        Step(5);
        EXPECT_EQ(Disk.Read(CloudFile), merged);
    }

    // Worked out from the cloud folder, which the base constructor has set by the time this member
    // is initialised.
    const Path CloudFile = FolderGameServices::FileOf("Game");
    CloudSaveService Service{"Game", "key"};
    std::vector<std::string> Delivered;
};

TEST_F(CloudSaveServiceTest, NothingIsWrittenUntilAReadSucceedsAndRetriesSlowDown) {
    std::vector<long> attempts;
    // Every read fails and its second is noted; the cast drops the fraction of a frame.
    Disk.Fails = [&](const auto& next) {
        if (next.What == FailingFiles::Kind::Read) {
            attempts.push_back(static_cast<long>(Clock::RealTime()));
        }
        return next.What == FailingFiles::Kind::Read;
    };
    SignIn();
    Service.SetSave("a new device's empty save");
    Wait(200);
    // The pauses double from 1 to 64 seconds and then stay there: 63 + 64 = 127 and 127 + 64 =
    // 191. The next attempt, at 255, lies beyond the wait.
    EXPECT_THAT(attempts, ElementsAre(0, 1, 3, 7, 15, 31, 63, 127, 191));
    // Disk still refuses reads here, so the file is read through a separate DiskFiles.
    EXPECT_EQ(DiskFiles().Read(CloudFile), "from another device");
    EXPECT_EQ(Service.GetSave(), "a new device's empty save");
    EXPECT_THAT(Delivered, IsEmpty());

    Disk.Fails = [](const auto&) { return false; };
    Wait(CloudSaveService::LONGEST_RETRY_PAUSE);
    EXPECT_THAT(Delivered, ElementsAre("from another device"));
}

TEST_F(CloudSaveServiceTest, ASignInReadsUntilTheFirstWriteAndWritesAfterIt) {
    SignIn();
    SignIn();
    // Two sign-ins found the same text, and it was delivered once.
    EXPECT_THAT(Delivered, ElementsAre("from another device"));

    // What was read is not merged yet, so the device's own text is kept on the device alone.
    Service.SetSave("the device's own");
    Step(5);
    EXPECT_EQ(Disk.Read(CloudFile), "from another device");
    Service.Merged(Delivered.front());
    Service.SetSave("merged");
    Step(5);
    EXPECT_EQ(Disk.Read(CloudFile), "merged");
    // Another device's text, written since, is read before anything is written over it; then the merge is written.
    Disk.Replace(CloudFile, "changed meanwhile");
    SignIn();
    EXPECT_THAT(Delivered, ElementsAre("from another device", "changed meanwhile"));
    ExpectMergedBeforeWritten("merged again");
    SignIn();
    EXPECT_EQ(Delivered.size(), 2u) << "its own write is not taken for another device's";

    // A device that writes again while the merge is made does not hold this one off: the merge is written.
    Disk.Replace(CloudFile, "the other's first");
    SignIn();
    Disk.Replace(CloudFile, "the other's second");
    Service.Merged(Delivered.back());
    Service.SetSave("merged with the first");
    Step(5);
    EXPECT_EQ(Disk.Read(CloudFile), "merged with the first");
    // The second text was overwritten without being delivered. One merge answers one delivery, or
    // two devices that keep writing could hold each other off for good.
    EXPECT_EQ(Delivered.back(), "the other's first");
}

// Another device may write the saved game while this one writes it: it is looked at again just before it is replaced.
TEST_F(CloudSaveServiceTest, ASaveWrittenElsewhereAsThisOneIsWrittenIsReadBeforeItIsWrittenOver) {
    SignIn();
    Service.Merged(Delivered.front());
    bool written = false;
    // The hook runs just before an operation, which makes it the moment for the other device to
    // write. It returns false, so no operation fails.
    Disk.Fails = [&](const FailingFiles::Operation& next) {
        if (!written && next.What == FailingFiles::Kind::Write &&
            next.Subject.parent_path() == CloudFile.parent_path()) {
            // Set first so that the other device writes just once; otherwise the retry after the
            // merge would meet yet another change.
            written = true;
            // Standard streams and a rename are used instead of Disk, which keeps this write out
            // of the hook, and the rename replaces the saved game in one step.
            std::ofstream(CloudFile.string() + ".other") << "written meanwhile";
            std::filesystem::rename(CloudFile.string() + ".other", CloudFile);
        }
        return false;
    };
    Service.SetSave("the device's own");
    Step(5);
    EXPECT_TRUE(written);
    EXPECT_THAT(Delivered, ElementsAre("from another device", "written meanwhile"));
    ExpectMergedBeforeWritten("merged");
}

TEST_F(CloudSaveServiceTest, AFileAtTheNameOfTheSavedGamesFolderIsSetAside) {
    const Path folder = CloudFile.parent_path();
    std::filesystem::remove_all(folder);
    Disk.Replace(folder, "not a folder");
    SignIn();
    EXPECT_EQ(Disk.Look(folder), Found::Folder);
    EXPECT_EQ(Disk.Read(folder.string() + ".damaged-1"), "not a folder");
    EXPECT_EQ(Logged.Count("Set aside"), 1);
}

} // namespace
