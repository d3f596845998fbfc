/*
 * Checks that a player's progress survives merging, late or failing storage, damaged texts and
 * leaving the game. The PlayerSaveTest cases put counting stores in memory behind one PlayerSave
 * and raise OnSaveSync themselves, which shows when texts are merged and written. The TwoDevices
 * cases use real folders: a Device is one run of the game with a folder of its own and a cloud
 * folder shared under the same home. Its scope matters, since the run ends with it and the next
 * Device starts from what is on the disk.
 */
#include "flow/save/player_save.h"
#include "framework/save/cloud_save_service.h"
#include "platform/desktop.h"
#include "platform/game_services/folder_game_services.h"
#include "platform/platform.h"
#include "platform/storage/file_preferences.h"
#include "tests/support/failing_files.h"
#include "tests/support/stage_test.h"

using Orvane::Save::CloudSaveData;
using Platform::Path;
using testing::AllOf;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

namespace {

PlayerSave& PlaceSave(Stage& stage) {
    return stage.Build([](Object& root) -> PlayerSave& { return root.Add<PlayerSave>(); });
}

void Complete(CloudSaveData& data, int level) {
    data.LevelPackagesSave.GetPack("0").GetLevel(level).IsCompleted = true;
}

void AddDevices(CloudSaveData& data, std::string_view name) {
    for (int device = 0; device < 5000; ++device) {
        data.DeviceInfoSaveData.DevicesUsed.push_back(fmt::format("{0}-{1}", name, device));
    }
}

std::string SaveWithLevel(int level) {
    CloudSaveData data;
    Complete(data, level);
    return PlayerSave::GetEncryptedString(&data);
}

/// Of so many devices that it is read beside the frame.
std::string LongSaveWithLevel(int level) {
    CloudSaveData data;
    Complete(data, level);
    AddDevices(data, "device");
    std::string text = PlayerSave::GetEncryptedString(&data);
    // A text at or below the limit would leave the callers testing the short path without notice.
    EXPECT_GT(text.size(), SHORT_SAVE_TEXT);
    return text;
}

// Lists the levels that have an entry, without looking at IsCompleted; that is enough because
// these tests add entries for won levels alone.
std::vector<int> Won(CloudSaveData& data) {
    std::vector<int> levels;
    for (const auto& level : data.LevelPackagesSave.GetPack("0").Levels) {
        levels.push_back(level.LevelID);
    }
    return levels;
}

class CountingStore : public ISaveService {
public:
    std::string GetSave() const override { return Text; }
    void SetSave(const std::string& data) override {
        Text = data;
        ++Writes;
    }
    void KeepUnreadable(const std::string& data, std::string_view /*source*/) override { Kept.push_back(data); }
    void Merged(const std::string& data) override { MergedTexts.push_back(data); }

    std::string Text;
    int Writes = 0;
    std::vector<std::string> Kept;
    std::vector<std::string> MergedTexts;
};

class PlayerSaveTest : public StageTest {
protected:
    /// Ends just after the cloud write that follows the start.
    void Initialize(std::string storedProgress = {}) {
        auto cloud = std::make_unique<CountingStore>();
        auto local = std::make_unique<CountingStore>();
        // Taken before the stores are moved into Save, which owns them from then on; the tests
        // look at them through these.
        Cloud = cloud.get();
        Local = local.get();
        Cloud->Text = std::move(storedProgress);
        Save.Initialize(std::move(cloud), std::move(local));
        ASSERT_TRUE(WaitUntil([&] { return Cloud->Writes == 1; }));
    }

    PlayerSave& Save = PlaceSave(*this);
    Ref<CountingStore> Cloud;
    Ref<CountingStore> Local;
};

TEST_F(PlayerSaveTest, ChangesAreGatheredIntoOneWriteOfTheirOwnRecord) {
    Initialize();
    Save.SetMusicEnabled(false);
    Save.SetSoundsEnabled(false);
    Save.SetShownRotateFTUE(true);
    Step();
    EXPECT_EQ(Local->Writes, 1);
    Wait(0.9);
    Save.SetTotalWhisperCollected(4);
    // Progress goes to the cloud record, and its write waits: none yet here, one within the next
    // three seconds, while the record of the settings is left alone.
    EXPECT_EQ(Cloud->Writes, 1);
    Wait(3);
    EXPECT_EQ(Cloud->Writes, 2);
    EXPECT_EQ(Local->Writes, 1);
    EXPECT_EQ(PlayerSave::GetDecryptedObject<CloudSaveData>(Cloud->Text).TotalWhisperCollected, 4);
}

TEST_F(PlayerSaveTest, AWriteAskedForEarlyOrByAChangeHandlerIsNotDropped) {
    Save.SetMusicEnabled(false);
    // Nothing can be written before Initialize; the pending write is tried again in each frame, so
    // two frames log twice.
    Step(2);
    EXPECT_EQ(Logged.Count("PlayerSave not initialized."), 2);
    PlayerSave::OnChange.Add([this] {
        // Without this condition the handler would answer its own change again and again.
        if (!Save.HintsTutorialShown()) {
            Save.SetHintsTutorialShown(true);
        }
    });
    Initialize();
    // One write for the music setting and one for the change made in the handler; a count of 1
    // would mean that the second was lost.
    EXPECT_EQ(Local->Writes, 2);
}

TEST_F(PlayerSaveTest, OnlyProgressFromTheCloudIsAnnouncedAsNewer) {
    std::vector<std::string> heard;
    PlayerSave::OnNewerSave.Add([&] { heard.push_back("newer"); });
    PlayerSave::OnCloudDataSync.Add([&] { heard.push_back("sync"); });
    Initialize(SaveWithLevel(1));
    EXPECT_THAT(heard, IsEmpty());

    // Level 1 is known already, so this is a sync without news. Level 2 is news, and that is told
    // before the sync.
    Cloud->OnSaveSync.Raise(SaveWithLevel(1), "cloud");
    Cloud->OnSaveSync.Raise(SaveWithLevel(2), "cloud");
    EXPECT_THAT(heard, ElementsAre("sync", "newer", "sync"));
}

// Texts are merged in the order they came, so a short one waits behind a long one that is still being read. What the
// merge beside the frame logs is written when it is taken in.
TEST_F(PlayerSaveTest, ALongTextFromTheCloudIsMergedInALaterFrameAndOnlyThenToldAsMerged) {
    Initialize(SaveWithLevel(1));
    Logged.Clear();
    const std::string texts[] = {LongSaveWithLevel(2), SaveWithLevel(3)};
    for (const std::string& text : texts) {
        Cloud->OnSaveSync.Raise(text, "cloud");
    }
    // The short text would be merged at once if it came alone, but here it waits for the long one
    // before it.
    EXPECT_THAT(Won(Save.CloudSaveData), ElementsAre(1));
    EXPECT_THAT(Cloud->MergedTexts, IsEmpty());
    EXPECT_FALSE(Logged.Has("Merge is True at LevelPacks"));
    Step();
    EXPECT_EQ(Logged.Count("Merge is True at LevelPacks"), 2);
    EXPECT_THAT(Won(Save.CloudSaveData), ElementsAre(1, 2, 3));
    EXPECT_THAT(Cloud->MergedTexts, ElementsAreArray(texts));
    ASSERT_TRUE(WaitUntil([&] { return Cloud->Writes == 2; }));
    CloudSaveData stored = PlayerSave::GetDecryptedObject<CloudSaveData>(Cloud->Text);
    EXPECT_THAT(Won(stored), ElementsAre(1, 2, 3));
    EXPECT_EQ(stored.DeviceInfoSaveData.DevicesUsed.size(), 5000u);
}

TEST_F(PlayerSaveTest, ProgressMadeWhileALongTextIsReadIsKept) {
    Initialize(SaveWithLevel(1));
    Cloud->OnSaveSync.Raise(LongSaveWithLevel(2), "cloud");
    // Won after the long text was handed over but before its merge is taken in. Putting a result
    // made from the earlier state in place of the live data would lose level 5.
    Complete(Save.CloudSaveData, 5);
    Step();
    EXPECT_THAT(Won(Save.CloudSaveData), ElementsAre(1, 2, 5));
    EXPECT_EQ(Save.CloudSaveData.DeviceInfoSaveData.DevicesUsed.size(), 5000u);
}

TEST_F(PlayerSaveTest, WhatWasReadAheadIsTakenOnlyForTheTextStillStored) {
    CountingStore before;
    before.Text = LongSaveWithLevel(1);
    PlayerSave::ReadAhead(before);
    // The store now holds another text than the one read ahead, so the early result must be
    // dropped; using it would give level 1.
    Initialize(LongSaveWithLevel(2));
    EXPECT_THAT(Won(Save.CloudSaveData), ElementsAre(2));
}

TEST_F(PlayerSaveTest, UnreadableTextsAreReportedAndCostNoProgress) {
    Initialize(SaveWithLevel(1));
    const std::string before = Json::Write(Save.CloudSaveData);
    // A cut text, bytes that were never a save, brackets nested 100,000 deep, a wrong type after a
    // valid field, and a number too large for 32 bits. In the fourth, UaSource can be read, but a
    // text that fails later on must leave nothing of itself behind.
    const std::string unreadable[] = {
        SaveWithLevel(2).substr(0, 200),
        "\xff\xfe not a save",
        StringEncrypt::Encrypt(std::string(100'000, '[')),
        StringEncrypt::Encrypt(R"({"UaSource": "half", "InfiniteSaveData": 3})"),
        StringEncrypt::Encrypt(R"({"TotalWhisperCollected": 99999999999})"),
    };
    for (const std::string& text : unreadable) {
        Logged.Clear();
        Cloud->Kept.clear();
        Cloud->OnSaveSync.Raise(text, "cloud");
        Step();
        // Told by its size and digest: the text is the player's, and may be anyone's.
        const std::string told =
            fmt::format("Invalid encrypted player save: {0} bytes, digest {1}: ", text.size(), Platform::Digest(text));
        EXPECT_THAT(Logged.Errors(), ElementsAre(AllOf(StartsWith(told), Not(HasSubstr("half")))));
        EXPECT_THAT(Cloud->Kept, ElementsAre(text));
        EXPECT_EQ(Json::Write(Save.CloudSaveData), before);
    }
}

/// One run of the game on one of a player's devices, with real folders.
class Device : public Stage {
public:
    // Save is placed first, then the folders are installed, and Initialize comes last because it
    // reads from them. With online false nobody signs in, so progress stays in the device's own
    // folder.
    Device(const Path& home, const std::string& name, bool online = true) : Save(PlaceSave(*this)) {
        Platform::Desktop::Install({.DataFolder = home / name, .CloudFolder = home / "cloud", .SettingsFolder = home});
        if (online) {
            Platform::GameServices::Current().SignIn();
        }
        Save.Initialize(std::make_unique<CloudSaveService>(PlayerSave::CLOUD_KEY, PlayerSave::CLOUD_KEY),
                        std::make_unique<PlayerPrefsService>(PlayerSave::LOCAL_KEY));
    }

    void Win(int level) {
        Complete(Save.CloudSaveData, level);
        Save.SaveToCloud();
    }

    // The qualifier is needed, as the member hides the free function of the same name.
    std::vector<int> Won() { return ::Won(Save.CloudSaveData); }

    PlayerSave& Save;
};

std::vector<int> WonAfterSyncing(const Path& home, const std::string& name) {
    Device device(home, name);
    device.Wait(2);
    return device.Won();
}

/// Both devices play offline. The first then syncs, and the second syncs while its Nth use of the cloud fails.
/// Returns whether there was an Nth.
bool SyncWithAFailure(const std::string& first, const std::string& second, int n) {
    const TempFolder home;
    Device(home.Path, "phone", false).Win(1);
    Device(home.Path, "tablet", false).Win(2);
    WonAfterSyncing(home.Path, first);

    int uses = 0;
    {
        Device device(home.Path, second);
        // Counts uses of the cloud folder alone and fails exactly one: with n = 3 the first two go
        // through, the third fails and the later ones go through again, so a retry can work.
        Platform::Files::Install<FailingFiles>().Fails = [&](const auto& next) {
            return next.Subject.string().starts_with((home.Path / "cloud").string()) && ++uses == n;
        };
        device.Wait(5);
    }
    EXPECT_THAT(WonAfterSyncing(home.Path, second), ElementsAre(1, 2));
    EXPECT_THAT(WonAfterSyncing(home.Path, first), ElementsAre(1, 2));
    // False once n is beyond the last use, which ends the caller's loop.
    return uses >= n;
}

TEST(TwoDevices, BothEndWithTheUnionWhicheverStartsAndWhateverFails) {
    for (const auto& [first, second] : {std::pair("phone", "tablet"), std::pair("tablet", "phone")}) {
        int n = 1;
        // Fails the first use, then the second, and so on until a run has no nth use. If a run has
        // 6 uses, the loop stops at n = 7; a failed check stops it as well.
        while (SyncWithAFailure(first, second, n) && !HasFailure()) {
            ++n;
        }
        EXPECT_FALSE(HasFailure()) << first << " first, failing use " << n;
        EXPECT_GT(n, 4) << "signing in, opening, reading and writing must each have failed";
    }
}

int Overloads(Device& device) {
    return device.Save.PowerUpsSave().GetPowerUpData(PowerUpType::Overload).Inventory;
}

void SetOverloads(Device& device, int count) {
    device.Save.PowerUpsSave().SetPowerUpData(PowerUpType::Overload, count);
    device.Save.SaveToCloud();
    device.Wait(2);
}

// The cloud's count replaces the device's, so that a use on one device is a use on all; but not when the cloud only
// holds what this device itself put there before it went offline.
TEST(TwoDevices, ACountChangedOfflineOutlivesTheCloudCopyThatIsOlder) {
    // The phone's count is 3 online, then 5 offline, and it must keep 5 since the cloud's 3 is its
    // own older one. The tablet then takes 5 and sends 1, and the phone must accept 1 although it
    // is lower, so the higher count does not simply win.
    const TempFolder home;
    {
        Device phone(home.Path, "phone");
        SetOverloads(phone, 3);
    }
    {
        Device phone(home.Path, "phone", false);
        SetOverloads(phone, 5);
    }
    {
        // The cloud answers late, after the first write of the run has gone by.
        Device phone(home.Path, "phone");
        int reads = 0;
        Platform::Files::Install<FailingFiles>().Fails = [&](const auto& next) {
            return next.What == FailingFiles::Kind::Read &&
                   next.Subject.string().starts_with((home.Path / "cloud").string()) && ++reads == 1;
        };
        phone.Wait(3);
        EXPECT_EQ(Overloads(phone), 5);
    }
    {
        Device tablet(home.Path, "tablet");
        tablet.Wait(2);
        EXPECT_EQ(Overloads(tablet), 5);
        SetOverloads(tablet, 1);
    }
    Device phone(home.Path, "phone");
    phone.Wait(2);
    EXPECT_EQ(Overloads(phone), 1);
}

// Edits the device's stored preferences without running a game: no text deletes the entry, a text
// replaces it. Flush comes before the stage ends, so that the next Device reads the change.
void SetOwnCopy(const Path& home, const std::string& device, const std::optional<std::string>& text) {
    Stage stage;
    Platform::Files::Install<Platform::DiskFiles>();
    Platform::FilePreferences preferences(home / device);
    if (text) {
        preferences.Set(PlayerSave::CLOUD_KEY, *text);
    } else {
        preferences.DeleteKey(PlayerSave::CLOUD_KEY);
    }
    preferences.Flush();
}

// The phone remembers that it exchanged the cloud's save, but its own copy is lost: it must not send up an empty one.
TEST(TwoDevices, ADeviceThatHoldsNothingTakesWhatTheCloudHasWhateverItRemembers) {
    for (const std::optional<std::string>& lost : {std::optional<std::string>(), std::optional<std::string>("2.0{{")}) {
        const TempFolder home;
        {
            Device phone(home.Path, "phone");
            phone.Win(1);
            phone.Wait(2);
        }
        SetOwnCopy(home.Path, "phone", lost);
        {
            Device phone(home.Path, "phone");
            phone.Wait(2);
            EXPECT_THAT(phone.Won(), ElementsAre(1));
        }
        // A second device shows that the cloud's save was not replaced by an empty one.
        EXPECT_THAT(WonAfterSyncing(home.Path, "tablet"), ElementsAre(1));
    }
}

// One device's progress in the cloud, damaged, must outlive another device's sending up its own.
TEST(TwoDevices, ASavedGameThatCannotBeReadIsSetAsideBeforeAnythingTakesItsPlace) {
    const TempFolder home;
    const Path cloudFile = home.Path / "cloud/saved-games" / PlayerSave::CLOUD_KEY;
    {
        Device phone(home.Path, "phone");
        phone.Win(1);
        phone.Wait(2);
    }
    std::string damaged = *Platform::DiskFiles().Read(cloudFile);
    // One changed byte in the middle is enough to make the text unreadable.
    damaged[damaged.size() / 2] = '\x01';
    Platform::DiskFiles().Replace(cloudFile, damaged);
    {
        Device tablet(home.Path, "tablet");
        // The first attempt to set it aside fails, and nothing is written until one succeeds.
        int renames = 0;
        Platform::Files::Install<FailingFiles>().Fails = [&](const auto& next) {
            return next.What == FailingFiles::Kind::Rename && next.Subject == cloudFile && ++renames == 1;
        };
        tablet.Win(2);
        // From the failed rename on, the tablet has progress to write but must hold it back: half
        // a second later the damaged file is still in place. The four seconds after that leave
        // room for the retry.
        ASSERT_TRUE(tablet.WaitUntil([&] { return renames > 0; }));
        tablet.Wait(0.5);
        EXPECT_EQ(Platform::DiskFiles().Read(cloudFile), damaged);
        tablet.Wait(4);
        EXPECT_THAT(tablet.Logged.Errors(), ElementsAre(StartsWith("Invalid encrypted player save: ")));
        EXPECT_EQ(tablet.Logged.Count("Set aside " + cloudFile.string() + " as Orvane.Cloud.Save.damaged-1"), 1);
        EXPECT_FALSE(tablet.Logged.Has(damaged.substr(damaged.size() / 2 - 20, 40)));
    }
    EXPECT_EQ(Platform::DiskFiles().Read(cloudFile.string() + ".damaged-1"), damaged);
    // The phone still has level 1 in its own folder and joins it to the tablet's level 2.
    EXPECT_THAT(WonAfterSyncing(home.Path, "phone"), ElementsAre(1, 2));
}

/// What is on the disk, without the sockets of a running game.
void CopyFiles(const std::filesystem::path& from, const std::filesystem::path& to) {
    // A folder is visited before its contents, so the target folder exists when its files are
    // copied. copy_file throws when the target is there already, so the destination must not hold
    // these files yet.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(from)) {
        const std::filesystem::path target = to / std::filesystem::relative(entry.path(), from);
        if (entry.is_directory()) {
            std::filesystem::create_directories(target);
        } else if (entry.is_regular_file()) {
            std::filesystem::copy_file(entry.path(), target);
        }
    }
}

TEST(TwoDevices, WhatIsDueIsWrittenHoweverTheGameIsLeft) {
    const std::pair<const char*, std::function<void(Device&)>> exits[] = {
        {"quit", [](Device& device) { device.Host.Shutdown(); }},
        {"suspended", [](Device&) { Application::SetPaused(true); }},
        {"scene left", [](Device& device) { device.Save.Owner().DestroyNow(); }},
    };
    for (const auto& [name, leave] : exits) {
        SCOPED_TRACE(name);
        const TempFolder home;
        const TempFolder afterLeaving;
        {
            Device device(home.Path, "phone");
            // Past the first write of the run, so that what follows is still due when the game is
            // left.
            device.Wait(1.2);
            device.Win(1);
            device.Save.SetMusicEnabled(false);
            leave(device);
            // Copied while the device still exists, so that a write made by its destruction cannot
            // hide one missing on leaving.
            CopyFiles(home.Path, afterLeaving.Path);
        }
        EXPECT_THAT(WonAfterSyncing(afterLeaving.Path, "tablet"), ElementsAre(1));
        EXPECT_FALSE(Device(afterLeaving.Path, "phone").Save.MusicEnabled());
    }
}

// Each device's save is long or short, and a long one is read and made beside the frame.
TEST(TwoDevices, LongSavesEndWithTheUnionAsShortOnesDo) {
    for (const bool phoneLong : {false, true}) {
        const TempFolder home;
        {
            Device phone(home.Path, "phone", false);
            if (phoneLong) {
                AddDevices(phone.Save.CloudSaveData, "phone");
            }
            phone.Win(1);
        }
        {
            Device tablet(home.Path, "tablet", false);
            AddDevices(tablet.Save.CloudSaveData, "tablet");
            tablet.Win(2);
        }
        // The phone syncs first and finds no progress of the tablet yet; the tablet then brings
        // the union to the cloud, and the phone needs another run to get it.
        EXPECT_THAT(WonAfterSyncing(home.Path, "phone"), ElementsAre(1));
        EXPECT_THAT(WonAfterSyncing(home.Path, "tablet"), ElementsAre(1, 2));
        Device phone(home.Path, "phone");
        phone.Wait(2);
        EXPECT_THAT(phone.Won(), ElementsAre(1, 2));
        // The names start with the device's own, so the two lists share no entry: 5000 from the
        // tablet, and 5000 more when the phone has its own.
        EXPECT_EQ(phone.Save.CloudSaveData.DeviceInfoSaveData.DevicesUsed.size(), phoneLong ? 10'000u : 5000u);
    }
}

TEST(TwoDevices, ProgressReadFromTheCloudIsReadAgainUntilTheDeviceHasStoredIt) {
    for (const bool tabletLong : {false, true}) {
        SCOPED_TRACE(tabletLong ? "long" : "short");
        const TempFolder home;
        const TempFolder killed;
        {
            Device tablet(home.Path, "tablet");
            if (tabletLong) {
                AddDevices(tablet.Save.CloudSaveData, "tablet");
            }
            tablet.Win(1);
            tablet.Wait(2);
        }
        // The game is killed just after the merge, before the next frame writes what it merged.
        int kills = 0;
        Subscription kill = PlayerSave::OnCloudDataSync.Add([&] {
            CopyFiles(home.Path, killed.Path);
            ++kills;
        });
        {
            Device phone(home.Path, "phone");
            ASSERT_TRUE(phone.WaitUntil([&] { return kills > 0; }));
            // Cancelled before the phone goes on, as another call would copy onto files that
            // exist, and throw.
            kill.Cancel();
            phone.Wait(2);
        }
        // Runs from the copy, not from home, where the phone has played on. Had the phone noted
        // the cloud's text as taken before storing the merge, level 1 would be missing here.
        EXPECT_THAT(WonAfterSyncing(killed.Path, "phone"), ElementsAre(1));
    }
}

} // namespace

// Another device writes the saved game while this one plays: it is read and merged before this one writes over it.
TEST(TwoDevices, ASaveWrittenElsewhereDuringPlayIsMergedBeforeItIsWrittenOver) {
    const TempFolder home;
    const Path cloud = home.Path / "cloud/saved-games" / PlayerSave::CLOUD_KEY;
    const Path phoneText = home.Path / "phone-text";
    const Path tabletText = home.Path / "tablet-text";
    // As another device writes it: a new file in its place.
    const auto put = [](const Path& from, const Path& to) {
        std::filesystem::copy_file(from, to.string() + ".other", std::filesystem::copy_options::overwrite_existing);
        std::filesystem::rename(to.string() + ".other", to);
    };
    {
        Device phone(home.Path, "phone");
        phone.Win(1);
        phone.Wait(2);
    }
    put(cloud, phoneText);
    {
        Device tablet(home.Path, "tablet");
        tablet.Wait(2);
        tablet.Win(2);
    }
    // The tablet's text, with levels 1 and 2, is kept aside and the phone's put back, so that the
    // phone starts on a cloud save it already knows.
    put(cloud, tabletText);
    put(phoneText, cloud);
    {
        Device phone(home.Path, "phone");
        phone.Wait(2);
        EXPECT_THAT(phone.Won(), ElementsAre(1));
        // Lets pending file work end first, so that none of the phone's own falls after the swap.
        Platform::Files::Current().Finish();
        put(tabletText, cloud);
        phone.Win(3);
        phone.Wait(2);
        // Level 3 is its own; level 2 can only have come from the text put there during the run.
        EXPECT_THAT(phone.Won(), ElementsAre(1, 2, 3));
    }
    EXPECT_THAT(WonAfterSyncing(home.Path, "tablet"), ElementsAre(1, 2, 3));
}
