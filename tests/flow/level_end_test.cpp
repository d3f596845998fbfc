// What the game manager makes of a won level, for each kind of level.

#include "flow/progress/infinite_level_model.h"
#include "flow/progress/level_packs_model.h"
#include "flow/save/player_save.h"
#include "flow/screens/screens_manager.h"
#include "flow/screens/tabs.h"
#include "framework/save/save_service.h"
#include "gameplay/level/level_manager.h"
#include "menus/popups/pop_ups_manager.h"
#include "menus/popups/popups.h"
#include "tests/player/level_test.h"

namespace {

/// Two fireflies on the way.
constexpr std::string_view BOARD = R"(
    board  0   1   2   3   4
        0  S   *   -   *   E
    solution R4)";

// Records what the game manager announces at the end of a level: results go to Ended, skipped
// animations to Skipped. Both gather across levels, so a test that wins more than one must clear
// them in between.
class LevelEndTest : public LevelTest {
protected:
    LevelEndTest() {
        GameManager::OnLevelComplete.Add([this](const LevelEndData& ended) { Ended.push_back(ended); });
        GameManager::OnSkipEndLevelAnimation.Add([this] { ++Skipped; });
    }

    /// Puts the drawing in place of a level of the pack, and wins it.
    void Win(const LevelID& level, std::string_view drawing) {
        GameplayData data = ParseLevel(drawing);
        // SetLevel is given the data alone, so the number has to be in it beforehand. The pack
        // must exist, as at() throws for an index out of range.
        data.LevelNumber = level.Number;
        PackagesData& content = *PersistentData::PackagesData();
        content.Packages.at(content.PackageIndex(level.Pack)).SetLevel(std::move(data));
        Play(level);
        Player.Solve();
        // Ends at once if Ended still holds an earlier result, which would then be taken for this
        // one.
        ASSERT_TRUE(WaitUntil([&] { return !Ended.empty(); }, 2));
    }

    std::vector<LevelEndData> Ended;
    int Skipped = 0;
};

TEST_F(LevelEndTest, EachKindOfLevelReportsItsOwnResult) {
    // The solution R4 passes both fireflies, so a story level collects 2 while the tutorial
    // reports 0. The last two rows share level 99 of pack "0" and must stay in this order: the
    // first play needs a level without a record, and the replay needs an earlier best of 3, which
    // a result of 2 does not lower.
    const struct {
        std::string_view Case;
        LevelID Level;
        std::string_view Drawing;
        int BestBefore;
        int Previous, Collected, Stars, Kept;
        bool Skips;
    } cases[] = {
        {"the tutorial counts no fireflies and skips the result", {"t", 99}, BOARD, 0, 0, 0, 0, 0, true},
        {"a first play of a story level", {"0", 99}, BOARD, 0, 0, 2, 0, 2, false},
        {"a replay that scores lower keeps the best", {"0", 99}, BOARD, 3, 3, 2, 0, 3, false},
    };
    for (const auto& [name, level, drawing, bestBefore, previous, collected, stars, kept, skips] : cases) {
        Ended.clear();
        Skipped = 0;
        LevelPacksModel& story = *LevelPacksModel::Instance();
        // Zero stands for no earlier play, so nothing is stored then.
        if (bestBefore > 0) {
            story.SetLevelCompleted(level.Pack, level.Number, 0, bestBefore);
        }
        Win(level, drawing);
        ASSERT_EQ(Ended.size(), 1u) << name;
        const LevelEndData& ended = Ended.front();
        EXPECT_EQ(ended.LevelID, level) << name;
        EXPECT_EQ(ended.PrevCollectedFireflies, previous) << name;
        EXPECT_EQ(ended.CollectedFireflies, collected) << name;
        EXPECT_EQ(ended.CollectedStars, stars) << name;
        EXPECT_EQ(story.NumCollectedFirefliesAtLevel(level.Pack, level.Number), kept) << name;
        EXPECT_EQ(Skipped, skips ? 1 : 0) << name;
    }
}

TEST_F(LevelEndTest, AnInfiniteLevelCountsItsStarsAndPaysNoCollectible) {
    Play(InfiniteLevelModel::Instance()->CurrentLevel());
    Player.Solve();
    ASSERT_TRUE(WaitUntil([&] { return !Ended.empty(); }, 2));
    const LevelEndData& ended = Ended.front();
    EXPECT_TRUE(ended.LevelID.IsInfinite());
    EXPECT_EQ(ended.CollectedFireflies, 0);
    EXPECT_EQ(ended.CollectibleIndex, ElementIndex{});
    // The expected number comes from the game manager itself, since this level is not drawn by the
    // test.
    EXPECT_EQ(ended.CollectedStars, static_cast<int>(GameManager::Instance()->GetConnectedStars().size()));
    EXPECT_EQ(Skipped, 0);
}

} // namespace

namespace {

using ColdStartTest = GameTest;

TEST_F(ColdStartTest, APlayerWhoLastPlayedInfiniteModeStartsOnTheInfiniteTabWithNoLevel) {
    // Stored under the cloud key before Start, so that the game finds it as it starts.
    Orvane::Save::CloudSaveData save;
    save.IsPlayingExpedition = true;
    PlayerPrefsService(PlayerSave::CLOUD_KEY).SetSave(PlayerSave::GetEncryptedString(&save));
    Start();
    Wait(2);
    EXPECT_TRUE(ScreensManager::Instance()->IsCurrent(ScreenType::Menu));
    EXPECT_EQ(Orvane::Tab::TabContainer::Instance()->CurrentTabType(), TabType::Infinite);
    EXPECT_FALSE(PersistentData::IsInfiniteLevel());
}

TEST_F(LevelEndTest, ConfirmingANewerSaveWhoseLevelIsAlreadyLoadedRefreshesAndStaysInTheLevel) {
    // The level in play is also the save's current one, so confirming has nothing to load.
    const LevelID current = LevelPacksModel::Instance()->CurrentLevel();
    Play(current);
    int refreshed = 0;
    int loads = 0;
    GameManager::OnRefresh.Add([&] { ++refreshed; });
    // Added after Play, so that a load made by Play is not counted.
    GameManager::OnLoadGameplay.Add([&](const LevelID&) { ++loads; });
    // Raised by hand without merging anything, so the current level stays what it was.
    PlayerSave::OnNewerSave.Raise();
    Wait(1);
    ASSERT_TRUE(PopUpsManager::CurrentPopUp && PopUpsManager::CurrentPopUp->Owner().Get<CloudLoadPopup>());
    Tap(*PopUpsManager::CurrentPopUp->Owner().Find("Confirm"));
    Wait(2);
    EXPECT_EQ(refreshed, 1);
    EXPECT_EQ(loads, 0);
    EXPECT_EQ(LevelManager::Instance()->CurrentLevelIDT, current);
}

} // namespace
