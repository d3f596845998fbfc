#pragma once
// The ad service that the game uses. It drives Platform::AdMediation: loads ahead, retries with back-off, reloads after
// every showing, and brings each callback to the main thread before it touches anything.

#include "services/ads/velmar.h"

namespace Kitlet::Velmar {

class AppLovinVelmar final : public VelmarBase {
public:
    class FullScreen;
    class Interstitial;
    class Rewarded;
    class Banner;

    /// Whether the service said that the player must be asked for consent.
    static inline PerRun<bool> GDPRApplies;

    AppLovinVelmar();
    ~AppLovinVelmar() override;

    void Init() override;
    void UpdateConsent(bool isConsent) override;
    bool ShowBannerAd(const std::string& placementName) override;
    void HideBannerAd() override;
    bool ShowInterstitialAd(const std::string& placementName) override;
    bool ShowRewardedAd(const std::string& placementName) override;
    void LoadInterstitialAd() override;
    void LoadRewardedAd() override;
    bool IsBannerAdAvailable(const std::string& placementName) override;
    bool IsInterstitialAdAvailable(const std::string& placementName) override;
    bool IsRewardedAdAvailable(const std::string& placementName) override;

private:
    void SdkInitialized(bool consentApplies);
    /// Tells the service of a choice the player changed since it last heard, before it loads or shows an ad.
    void FollowStoredConsent();

    // None until the service has started. The game has no banner.
    std::unique_ptr<Banner> banner;
    std::unique_ptr<Interstitial> interstitial;
    std::unique_ptr<Rewarded> rewarded;
    bool loadInterstitialOnInitialization = false;
    bool loadRewardedOnInitialization = false;
    /// What the service was last told; none before it started.
    std::optional<bool> m_Consent;
};

} // namespace Kitlet::Velmar
