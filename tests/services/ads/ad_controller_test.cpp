/*
 * Runs the ad controller against a scripted ad service, in which an ad appears, fails or closes
 * only when the test makes the callback. A request goes through the controller to the service, and
 * its answer comes back through InterstitialClosed or OnRewardedAdClosed, which the fixture counts
 * and collects. The tests set the pacing in the shared ads configuration and the current level in
 * the level manager, and then check when an interstitial is allowed, that a request gets exactly
 * one answer, and what is logged about it.
 */
#include "flow/config/configs.h"
#include "gameplay/level/level_manager.h"
#include "services/ads/ad_controller.h"
#include "tests/player/level_test.h"
#include "tests/services/ads/scripted_ads.h"

namespace {

using enum Platform::AdFormat;
using enum InterstitialMode;

class AdControllerTest : public LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        // Tells the wrapper that the service has started, with consent not required. Until then no
        // load or showing would reach the service.
        Ads.Initialized(false);
        Controller().InterstitialClosed.Add([this] { ++Closes; });
        Controller().OnRewardedAdClosed.Add([this](const RewardedAdInfo& answer) { Answers.push_back(answer); });
    }

    static AdController& Controller() { return *AdController::Instance(); }
    // A reference into the shared configuration, so an assignment to it changes the pacing that
    // the controller reads.
    static InterstitialData& Pacing() { return PersistentData::AdsConfig()->InterstitialData; }
    static void Load(const LevelID& level) { GameManager::Instance()->LoadGameplay(level, true); }

    // Installed while the fixture is constructed and therefore before SetUp(), so the scripted
    // service is in place when the level test's own set-up runs.
    ScriptedAds& Ads = Platform::AdMediation::Install<ScriptedAds>();
    int Closes = 0;
    std::vector<RewardedAdInfo> Answers;
};

TEST_F(AdControllerTest, EachModeHeedsItsOwnDelaysAndAllHeedTheLevel) {
    Ads.Supply(Interstitial);
    // An interstitial is shown and closed first, so that the time and the levels are counted from
    // a known moment: two level loads and 3.5 seconds follow it.
    Controller().ShowInter();
    Ads.On(Interstitial).Hidden();
    Load({"t", 1});
    Load({"t", 2});
    Wait(3.5);
    // Assigning through this reference changes the level without loading it, which would add to
    // the count of levels that the rows depend on.
    LevelID& held = LevelManager::Instance()->CurrentLevelIDT;

    // The 3.5 seconds count as 3 whole ones, so a delay of 3 passes and one of 4 does not;
    // likewise two levels satisfy a delay of 2 but not 3. Both needs the two together. With no
    // delays at all, level 9 is still refused for being below the start level of 10, and so is
    // level 10 of "t". A mode outside the named ones behaves as Disabled.
    const struct {
        InterstitialMode Mode;
        int TimeDelay;
        int LevelDelay;
        LevelID Level;
        bool Allowed;
    } cases[] = {
        {Disabled, 0, 0, {"Infinite", 10}, false},  {InterstitialMode{7}, 0, 0, {"Infinite", 10}, false},
        {TimeBased, 3, 9, {"Infinite", 10}, true},  {TimeBased, 4, 0, {"Infinite", 10}, false},
        {LevelBased, 9, 2, {"Infinite", 10}, true}, {LevelBased, 0, 3, {"Infinite", 10}, false},
        {Both, 4, 2, {"Infinite", 10}, false},      {Both, 3, 3, {"Infinite", 10}, false},
        {Both, 0, 0, {"Infinite", 9}, false},       {Both, 0, 0, {"t", 10}, false},
        {Both, 3, 2, {"Infinite", 10}, true},
    };
    for (const auto& row : cases) {
        Pacing() = {.TimeDelay = row.TimeDelay, .LevelDelay = row.LevelDelay, .Mode = row.Mode, .StartLevel = 10};
        held = row.Level;
        EXPECT_EQ(Controller().CanShowInterstitial(), row.Allowed) << "row " << &row - cases;
    }
    // Describes the last row of the table, with what has passed before each slash and the delay
    // after it. A row added behind it would change this text.
    EXPECT_EQ(Controller().InterstitialLog(), "init = True,mode = 3,time_check = 3/3,level_check = 2/2");
}

TEST_F(AdControllerTest, RewardedAdsLoadPastTheFirstLevelsAndHoldInterstitialsBack) {
    Pacing() = {.Mode = LevelBased, .ResetOnRewarded = true, .RewardedLevelsDelay = 1};
    EXPECT_EQ(Ads.Loads[Rewarded], 0);
    Play({"Infinite_1", 1});
    EXPECT_EQ(Ads.Loads[Rewarded], 1);
    EXPECT_TRUE(Controller().CanShowInterstitial());

    Ads.Supply(Rewarded);
    // The rewarded ad holds interstitials back from its showing, even before it is hidden. With
    // RewardedLevelsDelay at 1, a single further level lifts the hold.
    Controller().ShowRewardVideo({"Stars"});
    EXPECT_FALSE(Controller().CanShowInterstitial());
    Load({"Infinite_1", 2});
    EXPECT_TRUE(Controller().CanShowInterstitial());
}

TEST_F(AdControllerTest, EveryRequestIsAnsweredOnceWhateverFails) {
    Pacing() = {.Mode = LevelBased};
    LevelManager::Instance()->CurrentLevelIDT = {"Infinite", 1};
    using Callbacks = Platform::AdCallbacks;
    // The null entry stands for no ad being ready, where both answers must come at once and
    // without any callback. The others end a shown ad normally, by a failure, by a failure
    // followed by a hide, and by a doubled hide; the last two would give two answers if each
    // callback were answered.
    const std::function<void(Callbacks&)> outcomes[] = {
        nullptr,
        [](Callbacks& on) { on.Hidden(); },
        [](Callbacks& on) { on.DisplayFailed("Busy"); },
        [](Callbacks& on) {
            on.DisplayFailed("Busy");
            on.Hidden();
        },
        [](Callbacks& on) {
            on.Hidden();
            on.Hidden();
        },
    };
    int requests = 0;
    for (const auto& outcome : outcomes) {
        if (outcome) {
            Ads.Supply(Interstitial);
            Ads.Supply(Rewarded);
        }
        Controller().ShowInterstitial();
        Controller().ShowRewardVideo({"Stars", true});
        if (outcome) {
            EXPECT_EQ(Closes, requests) << "not while the ad is up";
            outcome(Ads.On(Interstitial));
            outcome(Ads.On(Rewarded));
            // Leaves time for an answer that comes shortly after the hide, and for a second one
            // that must not come.
            Wait(0.2);
        }
        EXPECT_EQ(Closes, ++requests);
        ASSERT_EQ(std::ssize(Answers), requests);
        EXPECT_FALSE(Answers.back().WatchedCompletely);
    }
}

TEST_F(AdControllerTest, AnAdThatNeverAppearsIsAnsweredAndReportedSoButHoldsNothingBack) {
    Pacing() = {.LevelDelay = 1, .Mode = LevelBased, .ResetOnRewarded = true, .RewardedLevelsDelay = 2};
    // Loading one level meets the LevelDelay of 1, so interstitials are allowed from the start and
    // any later refusal would be the doing of a failed ad.
    Load({"Infinite_1", 1});
    LevelManager::Instance()->CurrentLevelIDT = {"Infinite", 1};
    ASSERT_TRUE(Controller().CanShowInterstitial());
    int requests = 0;
    for (const bool refused : {false, true}) {
        for (const auto format : {Interstitial, Rewarded}) {
            SCOPED_TRACE(fmt::format("{0}, {1}", refused ? "refused" : "failed", format == Interstitial ? "i" : "r"));
            // A count used up in an earlier round would make every ad read as gone, so it is
            // dropped before the next ad is supplied.
            Ads.ReadyAnswers.reset();
            Ads.Supply(format);
            Logged.Clear();
            if (refused) {
                // Ready when the controller asks, and gone by the hand-over.
                Ads.ReadyAnswers = 1;
            }
            if (format == Interstitial) {
                Controller().ShowInterstitial();
            } else {
                Controller().ShowRewardVideo({"Stars"});
            }
            if (!refused) {
                Ads.On(format).DisplayFailed("Busy");
            }
            Wait(0.2);
            // Each round asks for one format, so the two kinds of answer are added up and must
            // grow by one together, to four at the end.
            EXPECT_EQ(Closes + std::ssize(Answers), ++requests);
            EXPECT_TRUE(Controller().CanShowInterstitial()) << "the pacing is as it was";
            EXPECT_EQ(Logged.Count("( is_displayed : False )"), 1);
            EXPECT_EQ(Logged.Count("( is_displayed : True )"), 0);
        }
    }
    EXPECT_THAT(Answers, testing::Each(testing::Field(&RewardedAdInfo::WatchedCompletely, false)));
}

TEST_F(AdControllerTest, ARequestDuringAnAdIsRefusedAndLeavesTheRewardToTheFirst) {
    Ads.Supply(Rewarded);
    Controller().ShowRewardVideo({.RewardedAdType = "Fireflies", .Reward = 3});
    // A second ad is made ready, so that the refusal can only be due to the one on the screen and
    // not to a lack of ads.
    Ads.Supply(Rewarded);
    Controller().ShowRewardVideo({.RewardedAdType = "Stars"});
    Wait(2);
    Ads.On(Rewarded).RewardReceived();
    Ads.On(Rewarded).Hidden();
    Wait(0.2);
    // The refused request is answered first, unwatched and with zeros. The first request keeps its
    // own type and its reward of 3, with about 2 seconds of watching from the wait above.
    EXPECT_THAT(Answers,
                testing::ElementsAre(testing::FieldsAre("Stars", false, 0, 0, 0),
                                     testing::FieldsAre("Fireflies", true, testing::FloatNear(2, 0.1f), 0, 3)));
}

TEST_F(AdControllerTest, TheRequesterHearsOfTheCloseBeforeTheEndIsReported) {
    Pacing() = {.Mode = LevelBased};
    LevelManager::Instance()->CurrentLevelIDT = {"Infinite", 1};
    // Counts the ad events logged so far. The handlers store this number when they are called,
    // which shows whether the closing event had been sent by then.
    const auto ends = [this] {
        return Logged.Count("send event - ad_rewarded") + Logged.Count("send event - ad_interstitial");
    };
    std::vector<int> endsHeard;
    Controller().InterstitialClosed.Add([&] { endsHeard.push_back(ends()); });
    Controller().OnRewardedAdClosed.Add([&](const RewardedAdInfo&) { endsHeard.push_back(ends()); });
    for (const auto format : {Interstitial, Rewarded}) {
        Ads.Supply(format);
        if (format == Interstitial) {
            Controller().ShowInterstitial();
        } else {
            Controller().ShowRewardVideo({"Stars"});
        }
        // Taken while the ad is up, so it includes whatever was logged at its start; only an event
        // sent after the hide can raise it.
        const int started = ends();
        Ads.On(format).Hidden();
        Wait(0.2);
        EXPECT_GT(ends(), started) << "the end is reported";
        ASSERT_FALSE(endsHeard.empty());
        EXPECT_EQ(endsHeard.back(), started) << "but only after the requester heard";
    }
}

} // namespace
