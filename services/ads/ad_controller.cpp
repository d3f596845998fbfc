/*
 * Paces interstitials by time, level loads and level number, and turns the ad service's events
 * into answers for whoever asked. Each level load advances the counters and may start ad loading.
 * A closed interstitial restarts the time and level counts, while a rewarded ad can set a separate
 * delay that later level loads count down. OnEnable has to run first, since the pacing is read
 * through the config it fetches.
 */
#include "services/ads/ad_controller.h"

#include "flow/config/configs.h"
#include "flow/data/persistent_data.h"
#include "flow/game/game_manager.h"
#include "flow/progress/level_packs_model.h"
#include "flow/save/player_save.h"
#include "gameplay/content/packages_data.h"
#include "gameplay/level/level_manager.h"
#include "platform/network/reachability.h"
#include "services/ads/velmar.h"
#include "services/analytics/analytics_controller.h"

using Kitlet::Velmar::Velmar;
using Kitlet::Velmar::VelmarData;

namespace {

/// Counted over all packs.
constexpr int FIRST_REWARDED_LEVEL = 7;
constexpr const char* INTERSTITIAL_PLACEMENT = "level_start";

// Both satisfies this and CountsLevels, while a mode that satisfies neither turns paced
// interstitials off.
bool CountsTime(InterstitialMode mode) {
    return mode == InterstitialMode::TimeBased || mode == InterstitialMode::Both;
}

bool CountsLevels(InterstitialMode mode) {
    return mode == InterstitialMode::LevelBased || mode == InterstitialMode::Both;
}

bool IsInterstitialReady() {
    return Velmar::IsInterstitialAdAvailable(VelmarData::INTERSTITIAL_AD);
}

} // namespace

void AdController::OnEnable() {
    // The game manager may ask for a level before this has started.
    AdsConfig = PersistentData::AdsConfig();
    Listen(Velmar::InterstitialAdClosedEvent, &AdController::InterstitialAdClosed);
    Listen(Velmar::InterstitialAdDisplayFailedEvent, [this] { InterstitialNotDisplayed(); });
    Listen(Velmar::RewardedAdLoadedEvent, [this] { OnRewardedAdLoaded.Raise(); });
    // Both rewarded endings share one handler; its second argument tells whether the ad appeared,
    // which decides if the interstitial delay stands.
    Listen(Velmar::RewardedAdClosedEvent, [this](bool watched) { RewardedAdClosed(watched, true); });
    Listen(Velmar::RewardedAdDisplayFailedEvent, [this] { RewardedAdClosed(false, false); });
    Listen(GameManager::OnLoadGameplay, &AdController::LevelLoading);
}

void AdController::Start() {
    // Starts the clock as if an ad had just closed: with a TimeDelay of 30, the time check first
    // passes 30 seconds from here. Zeroing the counter also drops any level load counted before
    // Start.
    LastAdShownTime = Clock::Wall();
    LevelBasedCounter = 0;
}

void AdController::LevelLoading() {
    ++LevelBasedCounter;
    // Stops at 0. A delay of 2 becomes 1 on the next level load and 0 on the one after, and only
    // then may interstitials return.
    RewardedDelayCounter = std::max(0, RewardedDelayCounter - 1);
    // Neither load is guarded by its flag, so it is asked for again on each level load that passes
    // its test.
    if (LevelNumberCheck()) {
        LoadFirstInterstitalAd();
    }
    const LevelID& level = PersistentData::CurrentLevel;
    // An infinite level qualifies whatever its number; any other needs a count of at least 7.
    if (level.IsInfinite() || LevelPacksModel::Instance()->TotalLevelCount(level) >= FIRST_REWARDED_LEVEL) {
        LoadFirstRewardedAd();
    }
}

void AdController::LoadFirstInterstitalAd() {
    IsFirstInterstitialLoaded = true;
    Velmar::LoadFirstInterstitialAd();
}

void AdController::LoadFirstRewardedAd() {
    IsFirstRewardedLoaded = true;
    Velmar::LoadFirstRewardedAd();
}

// Dereferences the config without a check, so nothing may ask for the pacing before OnEnable has
// set it.
const InterstitialData& AdController::Pacing() const {
    return AdsConfig->InterstitialData;
}

double AdController::SecondsSinceLastAd() const {
    return std::chrono::duration<double>(Clock::Wall() - LastAdShownTime).count();
}

// A tutorial level never passes, whatever StartLevel is.
bool AdController::LevelNumberCheck() const {
    const LevelID& level = LevelManager::Instance()->CurrentLevelIDT;
    return !level.IsTutorial() &&
           PersistentData::PackagesData()->TotalLevelCount(level.Pack, level.Number) >= Pacing().StartLevel;
}

bool AdController::TimeCheck() const {
    return SecondsSinceLastAd() >= Pacing().TimeDelay;
}

bool AdController::LevelDelayCheck() const {
    return LevelBasedCounter >= Pacing().LevelDelay;
}

// Each limit that the mode names must pass, so Both means time and levels together. With a
// TimeDelay of 60 and a LevelDelay of 3, 75 seconds and 2 level loads are still refused. The level
// number and the rewarded delay count in every mode that shows ads.
bool AdController::CanShowInterstitial() const {
    const bool byTime = CountsTime(Pacing().Mode);
    const bool byLevels = CountsLevels(Pacing().Mode);
    if (!byTime && !byLevels) {
        return false;
    }
    return (!byTime || TimeCheck()) && (!byLevels || LevelDelayCheck()) && LevelNumberCheck() &&
           RewardedDelayCounter == 0;
}

// Lists just the limits that the mode uses, each as progress/limit. The cast drops fractions, so
// 42.8 seconds against 60 reads 42/60.
std::string AdController::InterstitialLog() const {
    const InterstitialData& pacing = Pacing();
    std::string log =
        fmt::format("init = {0},mode = {1}", Velmar::isInit() ? "True" : "False", static_cast<int>(pacing.Mode));
    if (CountsTime(pacing.Mode)) {
        log += fmt::format(",time_check = {0}/{1}", static_cast<long>(SecondsSinceLastAd()), pacing.TimeDelay);
    }
    if (CountsLevels(pacing.Mode)) {
        log += fmt::format(",level_check = {0}/{1}", LevelBasedCounter, pacing.LevelDelay);
    }
    return log;
}

void AdController::ShowInterstitial() {
    // Read once, so that the decision and the logged readiness cannot disagree.
    const bool adReady = IsInterstitialReady();
    const bool shown = CanShowInterstitial() && adReady;
    AnalyticsController::Instance->LogTryShowAd(Platform::Reachability::Current().IsOnline(),
                                                PlayerSave::Instance()->ShownHTCFTUE(), false, adReady, shown,
                                                InterstitialLog());
    // A refusal leaves the counters alone, so progress towards the next ad is kept.
    if (!shown) {
        Log::Info("interstitial not available");
        RaiseOnInterstitialClosed();
        return;
    }
    InterstitialTimer.StartTimer();
    AnalyticsController::Instance->LogIntersitialStart(INTERSTITIAL_PLACEMENT);
    // A false return takes the same path as the display-failed event, so the request is still
    // answered and its start gets a matching end in analytics.
    if (!Velmar::ShowInterstitialAd(VelmarData::INTERSTITIAL_AD)) {
        InterstitialNotDisplayed();
    }
}

void AdController::InterstitialNotDisplayed() {
    // The pacing is left as it was, so that the next request tries again.
    Log::Info("interstitial not displayed");
    RaiseOnInterstitialClosed();
    AnalyticsController::Instance->LogIntersitialEnded(INTERSTITIAL_PLACEMENT, InterstitialTimer.StopTimer(), false);
}

// Skips the start log and the timer as well, but the ad ends through the same events: closing it
// restarts the pacing and raises InterstitialClosed.
void AdController::ShowInter() {
    if (IsInterstitialReady()) {
        Velmar::ShowInterstitialAd(VelmarData::INTERSTITIAL_AD);
    }
}

void AdController::InterstitialAdClosed() {
    // Both counts restart before the answer is raised, so a listener that asks for another ad at
    // once is judged by the new pacing.
    LastAdShownTime = Clock::Wall();
    LevelBasedCounter = 0;
    RaiseOnInterstitialClosed();
    AnalyticsController::Instance->LogIntersitialEnded(INTERSTITIAL_PLACEMENT, InterstitialTimer.StopTimer());
}

void AdController::RaiseOnInterstitialClosed() {
    Log::Info("RaiseOnInterstitialClosed");
    InterstitialClosed.Raise();
}

bool AdController::IsRewardAdLoaded() const {
    return Velmar::IsRewardedAdAvailable(VelmarData::REWARDED_AD);
}

void AdController::ShowRewardVideo(const ::RewardedAdInfo& rewardedAdInfo) {
    if (!IsRewardAdLoaded()) {
        // Not stored: an ad may be on screen, and its reward belongs to whoever asked for it.
        ::RewardedAdInfo refused = rewardedAdInfo;
        refused.WatchedCompletely = false;
        refused.Time = 0;
        OnRewardedAdClosed.Raise(refused);
        return;
    }
    RewardedAdInfo = rewardedAdInfo;
    RewardedAdTimer.StartTimer();
    // Kept so that RewardedAdClosed can undo the change below. With 1 level left and a
    // RewardedLevelsDelay of 3, the counter goes to 3, and back to 1 if the ad never appears.
    DelayBeforeRewarded = RewardedDelayCounter;
    if (Pacing().ResetOnRewarded) {
        // A negative setting counts as 0, because CanShowInterstitial tests for exactly 0.
        RewardedDelayCounter = std::max(0, Pacing().RewardedLevelsDelay);
    }
    AnalyticsController::Instance->LogRewardedAdStart(rewardedAdInfo);
    if (!Velmar::ShowRewardedAd(VelmarData::REWARDED_AD)) {
        RewardedAdClosed(false, false);
    }
}

void AdController::RewardedAdClosed(bool watchedCompletely, bool displayed) {
    if (!displayed) {
        // An ad that never appeared holds no interstitial back.
        RewardedDelayCounter = DelayBeforeRewarded;
    }
    // A copy, since a listener may ask for the next ad.
    ::RewardedAdInfo answer = RewardedAdInfo;
    answer.WatchedCompletely = watchedCompletely;
    answer.Time = RewardedAdTimer.StopTimer();
    OnRewardedAdClosed.Raise(answer);
    // Logs the copy too: by now a listener may have replaced RewardedAdInfo with a request of its
    // own.
    AnalyticsController::Instance->LogRewardedAdEnd(answer, displayed);
}
