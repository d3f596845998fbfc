#pragma once
// The ad wrapper: ads by placement, in front of one ad service. Until Init, queries and shows give false and loads are
// remembered. Every show that gives true is followed by exactly one closed event. Main thread only, events included.

#include "engine/engine.h"

namespace Kitlet::Velmar {

/// The key and the ids are the player's or the publisher's settings, and are never logged.
struct VelmarData {
    static inline const std::string INTERSTITIAL_AD = "interstitial_ad";
    static inline const std::string REWARDED_AD = "rewarded_ad";

    static std::string AppLovin_ID();
    static std::string ADMOB_ID();
    /// A unit that is not set goes by the name of its placement.
    static std::string AppLovin_Interstitial_AdUnit_ID();
    static std::string AppLovin_Rewarded_AdUnit_ID();
    static std::string AppLovin_Banner_AdUnit_ID() { return {}; }
};

/// An ad service that has no ads.
class VelmarBase : public Component {
public:
    virtual void Init();
    virtual void UpdateConsent(bool /*isConsent*/) {}
    virtual bool ShowBannerAd(const std::string& /*placementName*/) { return false; }
    virtual void HideBannerAd() {}
    virtual bool ShowInterstitialAd(const std::string& /*placementName*/) { return false; }
    virtual bool ShowRewardedAd(const std::string& /*placementName*/) { return false; }
    virtual void LoadInterstitialAd() {}
    virtual void LoadRewardedAd() {}
    virtual bool IsBannerAdAvailable(const std::string& /*placementName*/) { return false; }
    virtual bool IsInterstitialAdAvailable(const std::string& /*placementName*/) { return false; }
    virtual bool IsRewardedAdAvailable(const std::string& /*placementName*/) { return false; }

    Event<> InterstitialAdClosedEvent;
    Event<bool> RewardedAdClosedEvent;
    /// In place of the closed events, for an ad that was handed over and then failed to appear.
    Event<> InterstitialAdDisplayFailedEvent;
    Event<> RewardedAdDisplayFailedEvent;
    Event<> BannerAdLoadedEvent;
    Event<> InterstitialAdLoadedEvent;
    Event<> RewardedAdLoadedEvent;
    Event<> ServiceInitialized;

protected:
    void Awake() override;
};

class Velmar {
public:
    static void Init();
    static bool isInit() { return s_State->isInit; }
    static bool isServiceInit() { return s_State->isServiceInit; }

    static bool IsInterstitialAdAvailable(const std::string& placementName);
    static bool IsRewardedAdAvailable(const std::string& placementName);
    static bool IsBannerAdAvailable(const std::string& placementName);
    static bool ShowInterstitialAd(const std::string& placementName);
    static bool ShowRewardedAd(const std::string& placementName);
    static bool ShowBannerAd(const std::string& placementName);
    static void HideBannerAd();
    static void UpdateConsent(bool isConsent);
    /// Harmless while an ad of that kind is ready.
    static void LoadFirstInterstitialAd();
    static void LoadFirstRewardedAd();

    static inline Event<> InterstitialAdClosedEvent;
    /// Tells whether the ad was watched completely.
    static inline Event<bool> RewardedAdClosedEvent;
    /// In place of the closed events, for an ad that was handed over and then failed to appear.
    static inline Event<> InterstitialAdDisplayFailedEvent;
    static inline Event<> RewardedAdDisplayFailedEvent;
    static inline Event<> BannerAdLoadedEvent;
    static inline Event<> InterstitialAdLoadedEvent;
    static inline Event<> RewardedAdLoadedEvent;
    static inline Event<> ServiceInitialized;

private:
    struct State {
        Ref<VelmarBase> adService;
        bool isInit;
        bool isServiceInit;
        bool loadFirstInterstitialOnInit;
        bool loadFirstRewardedOnInit;
    };

    /// None before Init, and once the run's objects are gone.
    static VelmarBase* Service();
    static void ServiceReady();

    static inline PerRun<State> s_State;
};

} // namespace Kitlet::Velmar
