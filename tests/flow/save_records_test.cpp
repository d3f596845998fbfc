/*
 * Checks how two saves become one, and how collectible records are walked and bounded. Most merge
 * rules sit in a table of JSON fragments: one loop reads a fragment pair into CloudSaveData,
 * merges the incoming save into the own one in place, and compares the result as written JSON. The
 * remaining tests cover the log of a merge, the advance from one polaroid element to the next, and
 * the limits put on collectible values as they are read. Those limits matter to merging as well,
 * since a merge would otherwise carry a bad value on.
 */
#include "flow/save/save_data.h"
#include "tests/support/stage_test.h"

using namespace Orvane::Save;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

namespace {

class SaveRecordsTest : public StageTest {};

// One row of the merge table. The three values are JSON for the same field, and Merged may leave
// out whatever equals the default, because it is read and written again before it is compared.
struct MergeCase {
    // The key in CloudSaveData. It has to be spelt as it is stored, or the row stops at the
    // assertion in the loop.
    const char* Field;
    // Has to differ from the field's default, since the loop asserts that it does.
    const char* Own;
    const char* Incoming;
    const char* Merged;
    // The expected return value of Merge, which is not the same as "something changed". The rows
    // that set it concern level packages and infinite levels; a collectibles row whose records do
    // change still expects false.
    bool IsNewer = false;
};

// Package order shows in the rows: names come before numbers and ignore case (a, B), and numbers
// go by value, so 2 precedes 10. 01 and 1 are equal in value but stay two packages. Merging even
// an empty save sorts the stored list and counts as newer. Infinite levels are matched by position
// instead, so an incoming LevelID of 9 in second place becomes 1. Power-ups take the incoming
// inventory, even 0 over 3, and of repeated entries the last wins. For live events, the later
// start replaces the event, but the whisper total keeps the larger number.
const MergeCase MERGE_CASES[] = {
    {"LevelPackagesSave", R"({"LevelPackagesSaveData": [{"PackageID": "t"}]})",
     R"({"LevelPackagesSaveData": [{"PackageID": "10"}, {"PackageID": "2", "IsUnlocked": true}]})",
     R"({"LevelPackagesSaveData": [{"PackageID": "t"}, {"PackageID": "2", "IsUnlocked": true}, {"PackageID": "10"}]})",
     true},
    {"LevelPackagesSave",
     R"({"LevelPackagesSaveData": [{"Levels": [{"LevelID": 3, "FirefliesCollected": 1, "IsCompleted": true}]}]})",
     R"({"LevelPackagesSaveData": [{"Levels": [{"LevelID": 3, "FirefliesCollected": 2}, {"LevelID": 1}]}]})",
     R"({"LevelPackagesSaveData": [{"Levels": [{"LevelID": 1},
                                               {"LevelID": 3, "FirefliesCollected": 2, "IsCompleted": true}]}]})",
     true},
    {"LevelPackagesSave", R"({"LevelPackagesSaveData": [{"IsUnlocked": true, "Levels": [{"FirefliesCollected": 3}]}]})",
     R"({"LevelPackagesSaveData": [{"Levels": [{"FirefliesCollected": 1}]}]})",
     R"({"LevelPackagesSaveData": [{"IsUnlocked": true, "Levels": [{"FirefliesCollected": 3}]}]})"},
    // A stored list may be out of order or repeat itself: new levels are sorted in, and a repeat meets the first.
    {"LevelPackagesSave",
     R"({"LevelPackagesSaveData": [{"PackageID": "0", "Levels": [{"LevelID": 5}, {"LevelID": 2}]}]})",
     R"({"LevelPackagesSaveData": [{"PackageID": "0", "Levels": [{"LevelID": 3, "FirefliesCollected": 1},
                                                                 {"LevelID": 3, "FirefliesCollected": 2}]},
                                   {"PackageID": "0", "Levels": [{"LevelID": 2, "IsCompleted": true}]}]})",
     R"({"LevelPackagesSaveData": [{"PackageID": "0", "Levels": [{"LevelID": 2, "IsCompleted": true},
                                                                 {"LevelID": 3, "FirefliesCollected": 2},
                                                                 {"LevelID": 5}]}]})",
     true},
    {"LevelPackagesSave", R"({"LevelPackagesSaveData": [{"PackageID": "01"}]})",
     R"({"LevelPackagesSaveData": [{"PackageID": "1"}, {"PackageID": "B"}, {"PackageID": "a"}]})",
     R"({"LevelPackagesSaveData": [{"PackageID": "a"}, {"PackageID": "B"}, {"PackageID": "01"}, {"PackageID": "1"}]})",
     true},
    {"LevelPackagesSave", R"({"LevelPackagesSaveData": [{"PackageID": "1"}, {"PackageID": "0"}]})", "{}",
     R"({"LevelPackagesSaveData": [{"PackageID": "0"}, {"PackageID": "1"}]})", true},
    {"InfiniteSaveData", R"({"InfiniteLevelSaveData": [{"StarsCollected": 3}]})",
     R"({"InfiniteLevelSaveData": [{"StarsCollected": 1, "IsCompleted": true}, {"LevelID": 9, "StarsCollected": 2}]})",
     R"({"InfiniteLevelSaveData": [{"StarsCollected": 3, "IsCompleted": true}, {"LevelID": 1, "StarsCollected": 2}]})",
     true},
    {"CollectiblesSave", R"({"PolaroidsData": [{"State": 1, "ElementsData": [{"CurrentState": 3}, {}]}]})",
     R"({"CurrentPolaroid": 1, "PolaroidsData": [{"CurrentElement": 1, "ElementsData": [{"CollectedFireflies": 4}]}, {}]})",
     R"({"CurrentPolaroid": 1, "PolaroidsData": [
         {"CurrentElement": 1, "State": 1, "ElementsData": [{"CurrentState": 3, "CollectedFireflies": 4}, {}]}, {}]})"},
    // Where the device's own counts are the larger, each keeps its own; the list grows to the longer one.
    {"CollectiblesSave",
     R"({"CurrentPolaroid": 2, "PolaroidsData": [{"CurrentElement": 2, "State": 2,
         "ElementsData": [{"CurrentState": 3, "CollectedFireflies": 9}, {"CurrentState": 2, "CollectedFireflies": 5}]}]})",
     R"({"CurrentPolaroid": 1, "PolaroidsData": [{"CurrentElement": 1, "State": 1,
         "ElementsData": [{"CurrentState": 1, "CollectedFireflies": 4}]}, {"State": 1}]})",
     R"({"CurrentPolaroid": 2, "PolaroidsData": [{"CurrentElement": 2, "State": 2,
         "ElementsData": [{"CurrentState": 3, "CollectedFireflies": 9}, {"CurrentState": 2, "CollectedFireflies": 5}]},
         {"State": 1}]})"},
    {"PowerUpsSaveData", R"({"PowerUpsData": [{"PowerUpType": 1, "Inventory": 3}, {"Inventory": 2}]})",
     R"({"PowerUpsData": [{"PowerUpType": 1, "Inventory": 0}]})",
     R"({"PowerUpsData": [{"PowerUpType": 1, "Inventory": 0}, {"Inventory": 2}]})"},
    {"LiveEventSaveData",
     R"({"EventStartDateTime": "2030-01-01 00:00:00", "ExcerptsCollected": [1], "TotalWhispersCollected": 9})",
     R"({"EventStartDateTime": "2030-01-01 00:00:01", "ExcerptsCollected": [2], "TotalWhispersCollected": 1})",
     R"({"EventStartDateTime": "2030-01-01 00:00:01", "ExcerptsCollected": [2], "TotalWhispersCollected": 9})"},
    // The same event on two devices: what either found is kept, and rewards paid on either are paid.
    {"LiveEventSaveData",
     R"({"Title": "Lanterns", "EventStartDateTime": "2030-01-01 00:00:00", "ExcerptsCollected": [1, 2],
         "TotalWhispersCollected": 4, "DayLevelCount": 2})",
     R"({"EventStartDateTime": "2030-01-01 00:00:00", "ExcerptsCollected": [3, 1], "HasCompleted": true,
         "RewardsGranted": true, "TotalWhispersCollected": 6, "DayLevelCount": 5})",
     R"({"Title": "Lanterns", "EventStartDateTime": "2030-01-01 00:00:00", "ExcerptsCollected": [1, 2, 3],
         "HasCompleted": true, "RewardsGranted": true, "TotalWhispersCollected": 6, "DayLevelCount": 2})"},
    {"LiveEventSaveData", R"({"Title": "Lanterns", "EventStartDateTime": "2030-01-01 00:00:00"})",
     R"({"Title": "Tides", "EventStartDateTime": "2030-01-01 00:00:00", "ExcerptsCollected": [1]})",
     R"({"Title": "Lanterns", "EventStartDateTime": "2030-01-01 00:00:00"})"},
    {"LiveEventSaveData", R"({"EventStartDateTime": "2030-01-01 00:00:00"})",
     R"({"EventStartDateTime": "2031-02-30 00:00:00", "Title": "No such day"})",
     R"({"EventStartDateTime": "2030-01-01 00:00:00"})"},
    {"LiveEventSaveData", R"({"Title": "Undated"})", R"({"Title": "Stored"})", R"({"Title": "Stored"})"},
    {"RateSaveData", R"({"LastRateMessageShown": 8})", R"({"Enabled": false})",
     R"({"Enabled": false, "LastRateMessageShown": 8})"},
    {"NotificationsSaveData", R"({"NotificationsClicked": [5]})", R"({"NotificationsClicked": [2, 5, 2]})",
     R"({"NotificationsClicked": [5, 2]})"},
    {"DeviceInfoSaveData", R"({"DevicesUsed": ["a"]})", R"({"DevicesUsed": ["b", "a", "b", "c"]})",
     R"({"DevicesUsed": ["a", "b", "c"]})"},
    {"PowerUpsSaveData", R"({"PowerUpsData": [{"PowerUpType": 1, "Inventory": 3}]})",
     R"({"PowerUpsData": [{"PowerUpType": 7, "Inventory": 1}, {"PowerUpType": 1, "Inventory": 4},
                          {"PowerUpType": 1, "Inventory": 5}]})",
     R"({"PowerUpsData": [{"PowerUpType": 1, "Inventory": 5}, {"PowerUpType": 7, "Inventory": 1}]})"},
    {"FTUESaveData", R"({"ShownHTCFTUE": true})", R"({"LiveEventFTUE": true})",
     R"({"ShownHTCFTUE": true, "LiveEventFTUE": true})"},
    {"UaSource", R"("own")", R"("")", R"("own")"},
    {"UaSource", R"("own")", R"("other")", R"("other")"},
    {"TotalWhisperCollected", "7", "3", "7"},
    {"IsPlayingExpedition", "true", "false", "true"},
};

TEST_F(SaveRecordsTest, EachFieldMergesByItsOwnRule) {
    for (const MergeCase& merge : MERGE_CASES) {
        // A failure then names the incoming JSON, which is how to find the row that broke.
        SCOPED_TRACE(merge.Incoming);
        // Wraps the value as a save with that one field, for example {"TotalWhisperCollected": 7};
        // everything else keeps its default.
        const auto saveWith = [&](const char* value) {
            return Json::Read<CloudSaveData>(fmt::format("{{\"{0}\": {1}}}", merge.Field, value));
        };
        CloudSaveData own = saveWith(merge.Own);
        // A misspelt field would be dropped on reading, leaving all three saves at their defaults
        // and the row passing without testing anything. The assertion ends the whole test, so
        // later rows do not run.
        ASSERT_NE(Json::Write(own), Json::Write(CloudSaveData())) << "the case names a field that is not stored";
        // Merge changes own, so the comparison below has to come after it.
        EXPECT_EQ(own.Merge(saveWith(merge.Incoming)), merge.IsNewer);
        // Both sides have been through the same reading and writing, so only a real difference in
        // stored values can show.
        EXPECT_EQ(Json::Write(own), Json::Write(saveWith(merge.Merged)));
    }
}

// Merges a save in which CurrentPolaroid alone is set into a fresh one, and looks for one log line
// per section. The whisper event and FTUE lines are expected to say True although the incoming
// save leaves both sections at their defaults, so True there is no sign of a difference.
TEST_F(SaveRecordsTest, AMergeLogsWhatChanged) {
    CloudSaveData incoming;
    incoming.CollectiblesSave.CurrentPolaroid = 1;
    CloudSaveData().Merge(incoming);
    for (const char* line : {"False at LevelPacks", "True at Collectibles", "False at UaSource",
                             "True at WhisperEventSaveData", "True at FTUESaveData", "False at InfiniteSaveData"}) {
        EXPECT_TRUE(Logged.Has(fmt::format("[PlayerSaveData] Merge is {0}", line))) << line;
    }
}

TEST_F(SaveRecordsTest, PayingMovesThroughTheElementsAndStopsAtTheLast) {
    CollectiblesSaveData save;
    // The getter creates what it is asked for, so these two calls build the whole layout: polaroid
    // 0 with elements 0 and 1, and polaroid 1 with element 0.
    save.GetPolaroidElement(0, 1);
    save.GetPolaroidElement(1, 0);
    std::vector<std::pair<int, int>> visited;
    // The start is at (0, 0), so two steps reach the last element, and the third has nowhere to
    // go: it stays at (1, 0) and logs once.
    for (int step = 0; step < 3; ++step) {
        save.SetNextElement();
        visited.emplace_back(save.CurrentPolaroid, save.GetCurrentPolaroid()->CurrentElement);
        // Each element arrived at is Locked, and the failed third step leaves the last one so.
        EXPECT_EQ(save.CurrentElement()->CurrentState, PolaroidElementState::Locked);
    }
    EXPECT_THAT(visited, ElementsAre(std::pair(0, 1), std::pair(1, 0), std::pair(1, 0)));
    EXPECT_EQ(Logged.Count("No Next Polaroid"), 1);
}

// A hostile index would grow a list to it at the next payment, and a hostile list would go on to every device.
TEST_F(SaveRecordsTest, CollectiblesFromOutsideAreBoundedAsTheyAreRead) {
    // Builds a JSON list of 100 equal items. The length has to stay above both limits, or the
    // lists would be read whole and nothing would be cut.
    const auto many = [](const char* item) {
        std::vector<std::string> items(100, item);
        return fmt::format("[{0}]", fmt::join(items, ", "));
    };
    // JSON for the collectibles, followed by what should remain of it after reading.
    struct Case {
        std::string Json;
        int Polaroids;
        int Current;
        // This and Elements describe the first polaroid and are checked only where a row expects
        // one.
        int CurrentElement;
        int Elements;
    };
    // An index is bounded by the fixed limit and not by the length of the list: with no polaroids
    // at all, 2147483647 becomes MAX_POLAROIDS - 1, and -5 becomes 0.
    const Case cases[] = {
        {R"({"CurrentPolaroid": 2147483647})", 0, MAX_POLAROIDS - 1, 0, 0},
        {R"({"CurrentPolaroid": -5})", 0, 0, 0, 0},
        {fmt::format(R"({{"PolaroidsData": {0}}})", many("{}")), MAX_POLAROIDS, 0, 0, 0},
        {fmt::format(R"({{"PolaroidsData": [{{"CurrentElement": 2147483647, "ElementsData": {0}}}]}})", many("{}")), 1,
         0, MAX_POLAROID_ELEMENTS - 1, MAX_POLAROID_ELEMENTS},
    };
    for (const Case& bounded : cases) {
        SCOPED_TRACE(bounded.Json);
        // Without this, a warning left by an earlier row would satisfy the check for this one.
        Logged.Clear();
        CloudSaveData save;
        // The values pass through both reading and merging into a fresh save, so the limits are
        // checked on what a merge hands on.
        save.Merge(Json::Read<CloudSaveData>(fmt::format(R"({{"CollectiblesSave": {0}}})", bounded.Json)));
        CollectiblesSaveData& read = save.CollectiblesSave;
        EXPECT_EQ(read.NumberOfPolaroids(), bounded.Polaroids);
        EXPECT_EQ(read.CurrentPolaroid, bounded.Current);
        if (bounded.Polaroids > 0) {
            EXPECT_EQ(read.PolaroidsData[0].CurrentElement, bounded.CurrentElement);
            EXPECT_EQ(read.PolaroidsData[0].NumberOfElements(), bounded.Elements);
        }
        EXPECT_THAT(Logged.Lines(LogLevel::Warning), Not(IsEmpty()));
        // Asking for a polaroid and an element grows the lists up to those indexes. With the
        // largest index allowed, the list may reach MAX_POLAROIDS but not exceed it.
        read.GetPolaroid(read.CurrentPolaroid).GetPolaroidElement(MAX_POLAROID_ELEMENTS - 1);
        EXPECT_LE(read.NumberOfPolaroids(), MAX_POLAROIDS);
    }
}

// Merging only ever raises them, so a state that is none would stay for good and go to every device.
TEST_F(SaveRecordsTest, CollectibleStatesFromOutsideThatAreNoneAreReadAsTheFirst) {
    // Three bad values in one record: a state of 7, an element state of 9 and a negative count.
    // Each is replaced on its own and warned about, hence the three warnings below.
    const auto read = Json::Read<CollectiblesSaveData>(
        R"({"PolaroidsData": [{"State": 7, "ElementsData": [{"CurrentState": 9, "CollectedFireflies": -1}]}]})");
    EXPECT_EQ(read.PolaroidsData[0].State, PolaroidState::Locked);
    // The two enums differ in their first value: a polaroid falls back to Locked, but an element
    // to Hidden.
    EXPECT_EQ(read.PolaroidsData[0].ElementsData[0].CurrentState, PolaroidElementState::Hidden);
    EXPECT_EQ(read.PolaroidsData[0].ElementsData[0].CollectedFireflies, 0);
    EXPECT_EQ(Logged.Lines(LogLevel::Warning).size(), 3u);
}

} // namespace
