/*
 * Checks the live event's widget on the result screen of infinite levels: its count, its progress
 * bar, the buttons it offers and the hint that points at it. A test first announces an event with
 * some excerpts already in the record, then wins a level that did or did not reveal one. The
 * widget is read once when the screen is up and again after the reveal, because it first leaves
 * this level's excerpt out and then counts it in.
 */
#include "flow/config/configs.h"
#include "flow/progress/infinite_level_model.h"
#include "gameplay/level/level_manager.h"
#include "gameplay/tutorial/ftue_controller.h"
#include "menus/results/infinite_end_level_view_controller.h"
#include "services/rating/rating_screen.h"
#include "story/live_events/whisper_controller.h"
#include "story/live_events/whispers_count_button.h"
#include "tests/menus/live_event_setup.h"
#include "tests/player/level_test.h"
#include "tests/services/ads/scripted_ads.h"

using namespace LiveEventSetup;

namespace {

class WhisperWidgetTest : public LevelTest {
protected:
    /// From a win until the screen is up, and until the widget has counted this level's excerpt in.
    static constexpr double APPEAR_TIME = 2.5;
    static constexpr double REVEAL_TIME = 5;

    void SetUp() override {
        LevelTest::SetUp();
        Ads.Initialized(false);
    }

    /// Wins an infinite level with no star, in which the whisper revealed `excerpt` (-1 for none).
    void WinInfinite(int excerpt) {
        Play({InfiniteLevelModel::INFINITE_PACKAGE_KEY, 0});
        // Set after the level has started and before its completion is raised, so the index is in
        // place when the result screen comes up.
        WhisperController::Instance()->Model->lastWhisperCollectedIndexInLevel = excerpt;
        InfiniteLevelModel::Instance()->SetLevelCompleted(0, 0);
        GameManager::OnLevelComplete.Raise({.LevelID = LevelManager::Instance()->CurrentLevelIDT});
        Wait(APPEAR_TIME);
    }

    static WhispersCountButton& Widget() { return *InfiniteEndLevelViewController::Instance()->whisperCountButton; }
    static int State() { return Widget().Animator->GetInteger(WhispersCountButton::STATE); }
    static bool Shows(const Ref<MessageCompleteBTN>& button) { return button->Owner().ActiveSelf(); }
    static float Fill() { return Widget().EventProgress->Fill->Owner().SizeDelta().x; }

    ScriptedAds& Ads = Platform::AdMediation::Install<ScriptedAds>();
};

TEST_F(WhisperWidgetTest, ALevelWithoutAnExcerptShowsTheCountAndNoButton) {
    Announce(10, 3);
    WinInfinite(-1);
    EXPECT_EQ(Widget().Count->Content, "3 / 10");
    // The bar's width is kept from before the reveal time, so that even a small movement shows in
    // the comparison below.
    const float before = Fill();
    Wait(REVEAL_TIME);
    EXPECT_EQ(Widget().Count->Content, "3 / 10");
    EXPECT_EQ(State(), WhispersCountButton::Idle);
    EXPECT_FALSE(Shows(Widget().NewFragmentBTN) || Shows(Widget().MessageCompleteBTN));
    EXPECT_EQ(Fill(), before) << "nothing was found in this level";
    EXPECT_TRUE(Widget().Button->Interactable);
}

TEST_F(WhisperWidgetTest, AnExcerptOfThisLevelIsCountedInAndOffersItsButton) {
    // The record already holds this level's excerpt, so the widget has to start one lower. With 4
    // found it goes from 3 to 4 and offers the fragment; with 10 of 10 it goes from 9 to 10 and
    // offers the complete message.
    const struct {
        int Found;
        const char *Before, *After;
        bool Complete;
    } cases[] = {{4, "3 / 10", "4 / 10", false}, {10, "9 / 10", "10 / 10", true}};
    for (const auto& [found, before, after, complete] : cases) {
        Announce(10, found);
        // Excerpts are numbered from 0, so the latest of 4 found has index 3.
        WinInfinite(found - 1);
        EXPECT_EQ(Widget().Count->Content, before);
        Wait(REVEAL_TIME);
        EXPECT_EQ(Widget().Count->Content, after);
        EXPECT_EQ(State(), WhispersCountButton::ButtonShown);
        EXPECT_EQ(Shows(Widget().NewFragmentBTN), !complete) << after;
        EXPECT_EQ(Shows(Widget().MessageCompleteBTN), complete) << after;
        EXPECT_EQ(Widget().durationHolder->ActiveSelf(), !complete) << "the time left goes with the event";
        // Leaves the result screen, so that the next case starts its level afresh.
        Tap(Named("Restart"));
    }
}

TEST_F(WhisperWidgetTest, AStarRewardAtAnyMomentOfTheTallyLeavesTheCountInToCome) {
    using enum Platform::AdFormat;
    const InfiniteEndLevelViewController& screen = *InfiniteEndLevelViewController::Instance();
    // The delays place the reward right at the end of the tally and at several moments after it,
    // where it could cut the widget's own animation short.
    for (const double afterTheTally : {0.0, 0.1, 0.3, 1.0}) {
        SCOPED_TRACE(fmt::format("the reward {0} s after the tally", afterTheTally));
        Ads.Supply(Rewarded);
        Announce(10, 4);
        Play({InfiniteLevelModel::INFINITE_PACKAGE_KEY, 0});
        WhisperController::Instance()->Model->lastWhisperCollectedIndexInLevel = 3;
        InfiniteLevelModel::Instance()->SetLevelCompleted(0, 0);
        GameManager::OnLevelComplete.Raise({.LevelID = LevelManager::Instance()->CurrentLevelIDT});
        // Waiting for the state itself instead of a fixed time makes the delay that follows count
        // from the end of the tally.
        ASSERT_TRUE(WaitUntil([&] {
            return screen.IsActiveAndEnabled() && screen.State == InfiniteEndLevelViewController::AnimState::Completed;
        }));
        Wait(afterTheTally);
        Tap(Named("Watch Ad"));
        Ads.On(Rewarded).RewardReceived();
        Ads.On(Rewarded).Hidden();
        Wait(REVEAL_TIME);
        // The reward starts another tally; the count must still arrive at 4 and the button must
        // still come out.
        EXPECT_EQ(Widget().Count->Content, "4 / 10");
        EXPECT_EQ(State(), WhispersCountButton::ButtonShown);
        EXPECT_TRUE(Shows(Widget().NewFragmentBTN));
        Tap(Named("Restart"));
    }
}

TEST_F(WhisperWidgetTest, WithNothingFoundTheWidgetTakesNoPressAndItsBarIsEmpty) {
    Announce(10, 0);
    WinInfinite(-1);
    Wait(REVEAL_TIME);
    EXPECT_FALSE(Widget().Button->Interactable);
    EXPECT_EQ(Fill(), 0);
}

TEST_F(WhisperWidgetTest, TheTapHintPointsAtTheWidgetUntilItIsFirstUsed) {
    // The first pass uses the widget and thereby saves that the hint has been seen. The second
    // pass announces the same event again and must show no hint.
    for (const bool first : {true, false}) {
        Announce(10, 5);
        WinInfinite(4);
        Wait(REVEAL_TIME);
        EXPECT_EQ(static_cast<bool>(Widget().TapFTUE), first);
        EXPECT_EQ(FTUEController::Instance()->ShowingTapFTUE(), first);
        Tap(Named("New Fragment"));
        Wait(1);
        // The hint goes as soon as the widget's button is used, not when the screen is left.
        EXPECT_FALSE(Widget().TapFTUE);
        EXPECT_TRUE(PlayerSave::Instance()->LiveEventFTUE());
        EXPECT_FALSE(InfiniteEndLevelViewController::Instance()->CanvasGroup->Interactable);
        Tap(Named("Proceed"));
        Wait(2);
    }
}

TEST_F(WhisperWidgetTest, AfterTheWhisperThatCompletedTheEventTheScreenLeavesWithoutTheRatingRequest) {
    RatingData& schedule = PersistentData::RatingConfigs()->RatingData;
    schedule.Mode = RatingMode::Enabled;
    // Excerpt 9 is the last of ten, so that level completed the event and no rating is asked for.
    // With -1 the event was complete beforehand, and the request comes as usual.
    const struct {
        int Excerpt;
        bool Rating;
    } cases[] = {{9, false}, {-1, true}};
    for (const auto& [excerpt, rating] : cases) {
        Announce(10, 10);
        Record().HasCompleted = true;
        WinInfinite(excerpt);
        // The number depends on the level being played, so the schedule is set anew in each pass;
        // otherwise the second request might not be due.
        schedule.FirstReviewRequest = RatingScreen::Instance()->CurrentLevelNumber();
        Wait(REVEAL_TIME);
        const int level = LevelManager::Instance()->CurrentLevelIDT.Number;
        Tap(Named("Proceed"));
        Wait(1);
        EXPECT_EQ(RatingScreen::Instance()->animator->GetBool(RatingScreen::SHOW_KEY), rating) << excerpt;
        // A rating request holds the exit back, so the level stays the same exactly when the
        // request is showing.
        EXPECT_EQ(LevelManager::Instance()->CurrentLevelIDT.Number == level, rating) << excerpt;
        if (rating) {
            Tap(Named("Maybe Later"));
            Wait(1);
        }
        // Both cases end in the next level, directly or by way of Maybe Later, and its board must
        // be up before another level is started.
        Player.WaitForBoard();
    }
}

} // namespace
