/*
 * Tests the wrapper between the game and the ad service, again with scripted callbacks, so that
 * loads, failures and rewards happen at chosen moments. Init() and the service's own report that
 * it has started must both come before a load gets through; earlier requests are remembered. From
 * there the tests follow consent, the retries after failed loads, and the verdict that
 * RewardedAdClosedEvent gives after a rewarded ad. The last test uses the placeholder service with
 * its on-screen buttons instead.
 */
#include "framework/core/dispatcher.h"
#include "framework/prefs/ph_player_prefs.h"
#include "platform/device/screen_sleep.h"
#include "services/ads/fake_velmar.h"
#include "tests/services/ads/scripted_ads.h"
#include "tests/support/stage_test.h"

namespace {

using namespace Kitlet::Velmar;
using enum Platform::AdFormat;
using testing::ElementsAre;

class VelmarTest : public StageTest {
protected:
    void SetUp() override { Scenes::Active().Add<DispatcherHelper>(); }

    void StartWrapper() {
        Velmar::Init();
        Ads.Initialized(false);
    }

    ScriptedAds& Ads = Platform::AdMediation::Install<ScriptedAds>();
};

TEST_F(VelmarTest, LoadsAskedForEarlyReachTheServiceOnceWhenItIsReady) {
    // One load is asked for before Init() and the other after it, but both before the service has
    // started. Neither may be lost or sent early.
    Velmar::LoadFirstRewardedAd();
    EXPECT_FALSE(Velmar::ShowRewardedAd(VelmarData::REWARDED_AD));
    Velmar::Init();
    Velmar::LoadFirstInterstitialAd();
    EXPECT_TRUE(Ads.Loads.empty());

    Ads.Initialized(false);
    EXPECT_EQ(Ads.Loads[Rewarded], 1);
    EXPECT_EQ(Ads.Loads[Interstitial], 1);
    Ads.Supply(Rewarded);
    Velmar::LoadFirstRewardedAd();
    EXPECT_EQ(Ads.Loads[Rewarded], 1) << "one is ready";
}

TEST_F(VelmarTest, TheStoredChoiceAndItsLaterChangesCountOnlyWhereConsentIsRequired) {
    StartWrapper();
    // Nothing is stored yet. Where consent is not required that counts as given, and where it is
    // required it counts as refused.
    EXPECT_EQ(Ads.Consent, true);
    Ads.Initialized(true);
    EXPECT_EQ(Ads.Consent, false);
    PhPlayerPrefs::SetBool("advertising_consent", true);
    Ads.Initialized(true);
    EXPECT_EQ(Ads.Consent, true);

    // The consent screen of a first start changes the choice after the service has started.
    PhPlayerPrefs::SetBool("advertising_consent", false);
    Velmar::LoadFirstRewardedAd();
    EXPECT_EQ(Ads.Consent, false) << "told before the next load";
    PhPlayerPrefs::SetBool("advertising_consent", true);
    Ads.Supply(Rewarded);
    Velmar::ShowRewardedAd(VelmarData::REWARDED_AD);
    EXPECT_EQ(Ads.Consent, true) << "told before the next showing";
}

TEST_F(VelmarTest, FailedLoadsBackOffFromTwoToSixtyFourSecondsUntilOneSucceeds) {
    StartWrapper();
    for (const auto format : {Interstitial, Rewarded}) {
        // Fails a load and measures the time until the service is asked again. The limit of 200
        // seconds leaves ample room for the longest delay of 64.
        const auto delayAfterFailure = [&] {
            const double failed = Clock::Time();
            const int loads = Ads.Loads[format];
            Ads.On(format).LoadFailed("NoFill");
            EXPECT_TRUE(WaitUntil([&] { return Ads.Loads[format] > loads; }, 200));
            return Clock::Time() - failed;
        };
        // The delay doubles with each failure, and the second 64 shows that it stops there. The
        // rewarded round begins at 2 again although an interstitial has just failed, so each
        // format keeps its own count.
        for (const int expected : {2, 4, 8, 16, 32, 64, 64}) {
            EXPECT_NEAR(delayAfterFailure(), expected, 0.1);
        }
        // A successful load sets the delay back, so the next failure waits 2 seconds and not 64.
        Ads.On(format).Loaded();
        EXPECT_NEAR(delayAfterFailure(), 2, 0.1);
    }
}

TEST_F(VelmarTest, ARewardCountsUntilJustAfterTheHideAndOnlyForItsOwnAd) {
    StartWrapper();
    std::vector<bool> verdicts;
    Velmar::RewardedAdClosedEvent.Add([&](bool watched) { verdicts.push_back(watched); });
    Platform::AdCallbacks& on = Ads.On(Rewarded);
    const auto watch = [&](const Action& during, const Action& afterHide) {
        Ads.Supply(Rewarded);
        ASSERT_TRUE(Velmar::ShowRewardedAd(VelmarData::REWARDED_AD));
        on.Displayed();
        EXPECT_TRUE(Platform::ScreenSleep::Current().NeverSleep());
        during();
        on.Hidden();
        afterHide();
        Wait(0.2);
        EXPECT_FALSE(Platform::ScreenSleep::Current().NeverSleep());
    };
    const auto rewardAfter = [&](double seconds) {
        Wait(seconds);
        on.RewardReceived();
    };
    // With the game's clock stopped, the short grace period after a hide still has to run out, so
    // it must not depend on scaled time.
    Clock::SetScale(0);

    // A reward 0.03 s after the hide still counts, while one after 0.1 s is too late. The third ad
    // gets no reward and shows that the late one was not carried over to it.
    watch([] {}, [&] { rewardAfter(0.03); });
    watch([] {}, [&] { rewardAfter(0.1); });
    watch([] {}, [] {});
    // The reward comes while the ad is up, and a load is asked for right after the hide. That must
    // neither spoil the verdict nor add a fifth load.
    watch(on.RewardReceived, Velmar::LoadFirstRewardedAd);
    EXPECT_THAT(verdicts, ElementsAre(true, false, false, true));
    EXPECT_EQ(Ads.Loads[Rewarded], 4) << "one reload after each";
}

TEST_F(VelmarTest, ThePlaceholderAnswersByItsButtons) {
    FakeAdsController& panels = Build(BuildFakeAds);
    auto& service = Scenes::Active().Child("Service").Add<FakeVelmar>();
    service.Init();
    std::vector<bool> verdicts;
    service.RewardedAdClosedEvent.Add([&](bool watched) { verdicts.push_back(watched); });
    // The button for watching ends the ad with a reward and the one for closing ends it without,
    // hence true and then false.
    for (const Ref<Object>& button : {panels.ButtonWatchVideo, panels.ButtonCloseRewarded}) {
        service.ShowRewardedAd(VelmarData::REWARDED_AD);
        Step();
        Tap(*button);
    }
    EXPECT_THAT(verdicts, ElementsAre(true, false));
}

} // namespace
