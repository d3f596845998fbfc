/*
 * Checks the result screens after story and infinite levels: their exits, the rewarded ad and the
 * fireflies or stars it pays. Levels are either solved on the board or recorded as won in the
 * models, after which the completion event brings up the screen. The ad mediation is replaced by a
 * scripted one, so a test decides when a reward arrives and when the ad closes.
 */
#include "flow/config/configs.h"
#include "flow/progress/infinite_level_model.h"
#include "flow/progress/level_packs_model.h"
#include "flow/save/player_save.h"
#include "gameplay/level/level_manager.h"
#include "menus/results/end_level_view_controller.h"
#include "menus/results/infinite_end_level_view_controller.h"
#include "services/rating/rating_screen.h"
#include "story/collectibles/collectibles_meter.h"
#include "story/collectibles/collectibles_model.h"
#include "tests/player/level_test.h"
#include "tests/services/ads/scripted_ads.h"

namespace {

using enum Platform::AdFormat;

class ResultScreensTest : public LevelTest {
protected:
    /// From a win until the way out is open, whatever was caught.
    static constexpr double SETTLE_TIME = 7.5;

    void SetUp() override {
        LevelTest::SetUp();
        Ads.Initialized(false);
        // The search covers all objects because the screen is looked up here before any level has
        // been won.
        Screen = Scenes::Find<EndLevelViewController>(Search::All);
    }

    /// As after a first win of the level with this many fireflies.
    void ShowStoryResult(const LevelID& level, int fireflies) {
        Play(level);
        LevelEndData data{.LevelID = level, .CollectedFireflies = fireflies};
        // The models are told of the win before the event is raised, so whatever the screen reads
        // from them already includes this level.
        LevelPacksModel::Instance()->SetLevelCompleted(level.Pack, level.Number, 0, fireflies);
        CollectiblesModel::Instance()->OnLevelCompleted(0, fireflies, data.CollectibleIndex,
                                                        data.CollectiblePrevCollected);
        GameManager::OnLevelComplete.Raise(data);
        Wait(SETTLE_TIME);
    }

    void WatchRewardedAd() {
        Tap(Named("Watch Ad"));
        // The back key is pressed while the ad is up and must not choose an exit, since the tests
        // go on to read the result screen.
        Back();
        Ads.On(Rewarded).RewardReceived();
        Ads.On(Rewarded).Hidden();
        Wait(4.5);
    }

    static LevelID Current() { return LevelManager::Instance()->CurrentLevelIDT; }

    ScriptedAds& Ads = Platform::AdMediation::Install<ScriptedAds>();
    Ref<EndLevelViewController> Screen;
};

TEST_F(ResultScreensTest, AWonLevelLeadsToAReplayAndToTheNextLevel) {
    Play({"0", 1});
    // Level 1 is won twice: the first time Restart leads back to level 1, the second time Proceed
    // leads to level 2.
    for (const auto& [button, next] : {std::pair{"Restart", 1}, {"Proceed", 2}}) {
        Player.Solve();
        // Pressed straight after the win, the back key must not leave before the screen has
        // settled, or the button tapped next would not be there.
        Back();
        Wait(SETTLE_TIME);
        Tap(Named(button));
        Wait(1);
        EXPECT_EQ(Current(), (LevelID{"0", next}));
        EXPECT_FALSE(Screen->Owner().ActiveSelf());
        Player.WaitForBoard();
    }
}

TEST_F(ResultScreensTest, AShowingCarriesOutOnlyTheFirstExitChosen) {
    ShowStoryResult({"0", 1}, 0);
    RatingData& schedule = PersistentData::RatingConfigs()->RatingData;
    schedule.Mode = RatingMode::Enabled;
    // Making the current level the first one due for a review puts the rating screen between
    // Proceed and the next level.
    schedule.FirstReviewRequest = RatingScreen::Instance()->CurrentLevelNumber();
    int homes = 0;
    Screen->EventHomePressed.Add([&] { ++homes; });

    Tap(Named("Proceed"));
    // Proceed is already chosen and waits behind the rating screen, so Home must neither raise its
    // event nor change the level.
    Screen->OnHomePressed();
    Wait(1);
    EXPECT_EQ(Current().Number, 1);
    Tap(Named("Maybe Later"));
    // Maybe Later releases the waiting exit. The back key and a second Proceed must add nothing to
    // it: the level ends at 2, not 3.
    Back();
    Screen->OnProceedPressed();
    Wait(1);
    EXPECT_EQ(Current().Number, 2);
    EXPECT_EQ(homes, 0);
}

TEST_F(ResultScreensTest, ARewardedAdPaysTheMissingFirefliesIntoTheMeter) {
    Ads.Supply(Rewarded);
    ShowStoryResult({"0", 1}, 1);
    WatchRewardedAd();

    // One firefly was caught, so the ad adds two and the level's record goes from 1 to 3.
    EXPECT_EQ(LevelPacksModel::Instance()->NumCollectedFirefliesAtLevel("0", 1), 3);
    EXPECT_TRUE(Screen->CollectiblesMeter->Counter->Content.starts_with("3/"));
    EXPECT_TRUE(Screen->EndLevelGraphicRaycaster->ReceivesPointer);
    for (int i = 0; i < EndLevelViewController::SLOTS; ++i) {
        EXPECT_LT(
            glm::distance(Screen->Fireflies[i]->Owner().Position(), Screen->FireflyMarkers[i]->Owner().Position()),
            0.05f);
    }
}

TEST_F(ResultScreensTest, TheMeterMovesOnOnlyFromAnElementThatIsPaidFor) {
    PlayerSave::Instance()->SetShownCollectiblesUnlockedFTUE(true);
    CollectiblesModel& model = *CollectiblesModel::Instance();
    const auto visit = [&](std::string_view button) {
        Tap(Named(button));
        Wait(2);
        Back();
        Wait(3);
    };
    ShowStoryResult({"0", 1}, 1);
    visit("Photographs");
    EXPECT_EQ(Screen->LevelEndData.CollectibleIndex, (ElementIndex{0, 0}));
    Tap(Named("Restart"));

    // Leaves the element two short of the number the model asks for, so the two fireflies of the
    // next win pay for it. The screen may then move from element (0, 0) to (0, 1), which it did
    // not do after the first visit.
    model.AddFireflies(model.CurrentNumberOfNeededFirfleies() - 2);
    ShowStoryResult({"0", 2}, 2);
    visit("Reveal");
    EXPECT_EQ(Screen->LevelEndData.CollectibleIndex, (ElementIndex{0, 1}));
    EXPECT_TRUE(Screen->EndLevelGraphicRaycaster->ReceivesPointer);
}

TEST_F(ResultScreensTest, ARewardedAdCompletesAnInfiniteLevelsStars) {
    Ads.Supply(Rewarded);
    Play({InfiniteLevelModel::INFINITE_PACKAGE_KEY, 0});
    // The level is recorded with one star, so the tally reads 1 before the ad and 3 after it.
    InfiniteLevelModel::Instance()->SetLevelCompleted(0, 1);
    GameManager::OnLevelComplete.Raise({.LevelID = Current(), .CollectedStars = 1});
    Wait(4.3);
    Wait(SETTLE_TIME);
    const auto& screen = *InfiniteEndLevelViewController::Instance();
    EXPECT_EQ(screen.TotalStarTally->Content, "1");

    WatchRewardedAd();
    EXPECT_EQ(screen.TotalStarTally->Content, "3");
    EXPECT_EQ(InfiniteLevelModel::Instance()->GetCollectedStarsCount(0), 3);
    Tap(Named("Proceed"));
    Wait(1);
    EXPECT_EQ(Current().Number, 1);
}

} // namespace
