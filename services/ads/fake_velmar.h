#pragma once
// A placeholder ad service, for trying a screen's flow by hand: it always has an ad, which is a panel of buttons.
// The game does not use it.

#include "framework/core/scene_singleton.h"
#include "services/ads/velmar.h"

namespace Kitlet::Velmar {

class FakeAdsController final : public SceneSingleton<FakeAdsController> {
public:
    void ShowInterstitial();
    void CloseInterstitial();
    void ShowRewardedVideo();
    void CloseRewardedVideo(bool watched);
    void ShowBannerAd() { BannerAd->SetActive(true); }
    void HideBannerAd() { BannerAd->SetActive(false); }

    Event<> OnInterstitialClosed;
    Event<bool> OnRewardedVideoClosed;

    Ref<Object> FullScrrenAd;
    Ref<Object> BannerAd;
    Ref<Object> ButtonWatchVideo;
    Ref<Object> ButtonCloseInterstitial;
    Ref<Object> ButtonCloseRewarded;
    Ref<Text> TextFullScreen;

private:
    void Start() override { Owner().KeepAcrossScenes(); }
    void ShowPanel(std::string text, bool rewarded);
};

/// Needs a FakeAdsController. It never raises ServiceInitialized.
class FakeVelmar final : public VelmarBase {
public:
    void Init() override;
    bool ShowBannerAd(const std::string& placementName) override;
    void HideBannerAd() override;
    bool ShowInterstitialAd(const std::string& placementName) override;
    bool ShowRewardedAd(const std::string& placementName) override;
    bool IsBannerAdAvailable(const std::string&) override { return true; }
    bool IsInterstitialAdAvailable(const std::string&) override { return true; }
    bool IsRewardedAdAvailable(const std::string&) override { return true; }
};

FakeAdsController& BuildFakeAds(Object& root);

} // namespace Kitlet::Velmar
