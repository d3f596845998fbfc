#pragma once
// The game's advertising policy: when an interstitial may appear, and when ads are loaded. Every request is answered
// exactly once: when its ad is over or has failed to appear, or inside the call when there is none to show.
// Its counters last for one run.

#include "framework/core/delayed_calls.h"
#include "framework/core/scene_singleton.h"
#include "services/ads/rewarded_ad_info.h"

class AdsConfig;
struct InterstitialData;

struct InterstitialClosedEventArgs {
    enum class NextActionEnum { NextLevel = 0, BackToMenu = 1 };

    NextActionEnum NextAction;
};

class AdController : public SceneSingleton<AdController> {
public:
    /// Answered by InterstitialClosed.
    void ShowInterstitial();
    bool IsRewardAdLoaded() const;
    /// Answered by OnRewardedAdClosed.
    void ShowRewardVideo(const ::RewardedAdInfo& rewardedAdInfo);

    bool CanShowInterstitial() const;
    /// About the level that the level manager holds, which during a load may still be the previous one.
    bool LevelNumberCheck() const;
    bool TimeCheck() const;
    bool LevelDelayCheck() const;
    /// The state of the pacing, as reported with each interstitial request.
    std::string InterstitialLog() const;

    void LoadFirstInterstitalAd();
    void LoadFirstRewardedAd();
    /// Shows an interstitial if one is ready, whatever the pacing says.
    void ShowInter();

    Event<> InterstitialClosed;
    Event<> OnRewardedAdLoaded;
    Event<const ::RewardedAdInfo&> OnRewardedAdClosed;
    /// Never raised; see InterstitialClosed.
    Event<AdController&, const InterstitialClosedEventArgs&> OnInterstitialClosed;

    bool IsFirstInterstitialLoaded = false;
    bool IsFirstRewardedLoaded = false;

private:
    void OnEnable() override;
    void Start() override;

    void LevelLoading();
    void InterstitialAdClosed();
    /// Answers a request whose ad was handed over and never appeared.
    void InterstitialNotDisplayed();
    void RewardedAdClosed(bool watchedCompletely, bool displayed);
    void RaiseOnInterstitialClosed();
    const InterstitialData& Pacing() const;
    double SecondsSinceLastAd() const;

    const ::AdsConfig* AdsConfig = nullptr;
    RealTimeTimer InterstitialTimer;
    RealTimeTimer RewardedAdTimer;
    WallTime LastAdShownTime;
    /// Level loads since the last interstitial closed.
    int LevelBasedCounter = 0;
    /// Level loads for which a rewarded ad still holds interstitials back.
    int RewardedDelayCounter = 0;
    /// What RewardedDelayCounter was before the rewarded ad on screen held interstitials back.
    int DelayBeforeRewarded = 0;
    /// The request whose ad is on screen.
    ::RewardedAdInfo RewardedAdInfo;
};
