/*
 * Plays the desktop ads in two ways: in step with the frames, to refill a power-up in a level, and
 * running free on a thread of their own, to check how callbacks reach the main thread and what
 * becomes of them on quitting. Each fixture installs its pace in SetUp before the ads are used.
 * The free-running tests mix simulated frames with short real sleeps, since the service's thread
 * does not follow the simulated clock.
 */
#include "framework/core/dispatcher.h"
#include "gameplay/input/input_manager.h"
#include "gameplay/powerups/power_up.h"
#include "gameplay/powerups/power_ups_controller.h"
#include "services/ads/ad_controller.h"
#include "services/ads/desktop_ads.h"
#include "services/ads/interlude.h"
#include "services/ads/velmar.h"
#include "services/analytics/analytics_controller.h"
#include "tests/player/level_test.h"

using namespace std::chrono_literals;

namespace {

using Kitlet::Velmar::Velmar;
using Kitlet::Velmar::VelmarData;

class RefillTest : public LevelTest {
protected:
    void SetUp() override {
        Platform::AdMediation::Install<DesktopAds>(DesktopAds::Pace::InStep);
        LevelTest::SetUp();
        // Emptied before the level is played, so that the Compass has an ad to offer instead of a
        // use.
        PowerUpsController::Instance()->SetNumberOfPowerUpInventory(PowerUpType::Compass, 0);
        PlayDrawn(R"(
            board  0   1   2   3   4
                1  E   .   -   .   .
                0  S   .   -   -   .
            solution R4 U L4)");
        // A drawn level has no place in the story, which the dialogue reports as an error.
        Logged.Clear();
    }

    static PowerUp& Compass() { return *Named("Compass").Get<PowerUp>(); }

    void OpenAd() {
        const Object& offer = *Compass().Overlays[static_cast<int>(PowerUp::OverlayType::Ad)];
        // The tap counts as a request for an ad only once the offer shows, so this waits for it
        // first.
        ASSERT_TRUE(WaitUntil([&] { return offer.ActiveInHierarchy(); }));
        Tap(Compass().Owner());
        ASSERT_TRUE(Scenes::Find<Interlude>());
    }

    void WaitForAdToGo() {
        ASSERT_TRUE(WaitUntil([] { return !Scenes::Find<Interlude>(); }));
        Wait(0.2);
    }
};

TEST_F(RefillTest, AnEmptyPowerUpIsRefilledByAWatchedAdAndNotByOneClosedEarly) {
    int touches = 0;
    LevelEndData result;
    // Counts only the touches that get through to the input manager while an ad is up.
    InputManager::OnStartTouch.Add([&] { touches += Scenes::Find<Interlude>() != nullptr; });
    GameManager::OnLevelComplete.Add([&](const LevelEndData& ended) { result = ended; });
    int answers = 0;
    AdController::Instance()->OnRewardedAdClosed.Add([&] { ++answers; });

    OpenAd();
    // The ad is up by now, so this tap lands on it, over the button that opened it.
    Tap(Compass().Owner());
    Wait(Interlude::WATCH_TIME - 0.3);
    Tap(Named("Close Interlude"));
    WaitForAdToGo();
    OpenAd();
    Back();
    WaitForAdToGo();
    // One answer for each early end, the first by the close button and the second by Back.
    EXPECT_EQ(answers, 2) << "the button beneath took no press";

    OpenAd();
    WaitForAdToGo();
    // Each of the three ads sent its revenue event, whether or not it was watched to the end.
    EXPECT_EQ(Logged.Count("send revenue paid event"), 3);
    EXPECT_EQ(touches, 0) << "nor did the board";
    Player.Solve();
    EXPECT_EQ(result.CompassUsed, 1);
    EXPECT_EQ(PowerUpsController::Instance()->GetPowerUpInventory(PowerUpType::Compass), 0);
    EXPECT_THAT(Logged.Errors(), testing::IsEmpty());
}

class FreeRunningAdsTest : public StageTest {
protected:
    void SetUp() override {
        // The dispatcher comes first, so that it is there before the service begins to hand over
        // callbacks.
        Scenes::Active().Add<DispatcherHelper>();
        Scenes::Persistent().Child("Analytics").Add<AnalyticsController>();
        Platform::AdMediation::Install<DesktopAds>(DesktopAds::Pace::Free);
        Velmar::LoadFirstRewardedAd();
        Velmar::LoadFirstInterstitialAd();
        Velmar::Init();
    }

    /// Gives the service's thread time to get to its next hand-over.
    static void Yield() { std::this_thread::sleep_for(2ms); }

    // The limit is simulated time, but each test of the condition also sleeps 2 ms: 120 seconds
    // are 7200 frames, and so at least 14 real seconds before it gives up.
    [[nodiscard]] bool PlayUntil(const std::function<bool()>& condition) {
        const auto yielding = [&] {
            Yield();
            return condition();
        };
        return WaitUntil(yielding, 120);
    }

    void ShowRewarded() {
        ASSERT_TRUE(PlayUntil([] { return Velmar::isServiceInit() && Velmar::IsRewardedAdAvailable({}); }));
        ASSERT_TRUE(Velmar::ShowRewardedAd(VelmarData::REWARDED_AD));
    }
};

TEST_F(FreeRunningAdsTest, AnswersArriveOnTheMainThreadAndAnAdOverAnotherFailsToDisplay) {
    std::vector<std::string> answers;
    const auto note = [&](std::string answer) {
        // A call on the wrong thread is noted as such in place of its answer, so the comparison at
        // the end fails.
        answers.push_back(DispatcherHelper::isMainThread() ? std::move(answer) : "on another thread");
    };
    Velmar::InterstitialAdClosedEvent.Add([&] { note("closed"); });
    Velmar::InterstitialAdDisplayFailedEvent.Add([&] { note("failed to display"); });
    Velmar::RewardedAdClosedEvent.Add([&](bool watched) { note(watched ? "watched" : "skipped"); });
    ShowRewarded();
    // The request is accepted although the rewarded ad is still up; the refusal comes later, as an
    // event, and before the first ad ends.
    ASSERT_TRUE(Velmar::ShowInterstitialAd(VelmarData::INTERSTITIAL_AD));
    ASSERT_TRUE(PlayUntil([&] { return answers.size() == 2; }));
    EXPECT_THAT(answers, testing::ElementsAre("failed to display", "watched"));
}

// These two fail by hanging, or under a sanitizer.
TEST_F(FreeRunningAdsTest, QuittingReleasesTheFirstCallback) {
    // No frame is stepped after this, so a callback that the thread hands over stays waiting until
    // the shutdown.
    Yield();
    Host.Shutdown();
    EXPECT_FALSE(Velmar::isServiceInit());
}

TEST_F(FreeRunningAdsTest, QuittingDuringAnAdReleasesTheCallbackThatWaitsAndDropsTheRest) {
    ShowRewarded();
    Yield();
    Host.Shutdown();
    // Time for the thread to send whatever would have followed, had the ad gone on.
    Yield();
    EXPECT_FALSE(Logged.Has("send revenue paid event"));
}

} // namespace
