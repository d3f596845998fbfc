/*
 * Imitates an ad service with one full-screen panel and a banner. BuildFakeAds creates them and
 * wires the buttons to the controller, and FakeVelmar passes the controller's closing events on as
 * the service's own. The controller must therefore exist before Init, which subscribes to it.
 */
#include "services/ads/fake_velmar.h"

#include "framework/ui/kit.h"

namespace Kitlet::Velmar {

void FakeAdsController::ShowInterstitial() {
    ShowPanel("This is a Full screen ad, trust me!", false);
}

void FakeAdsController::ShowRewardedVideo() {
    ShowPanel("Howdy, I am a Rewarded ad. Click below to pretend you watched me ;)", true);
}

// One panel serves both kinds. All three buttons are set on each showing, since the panel keeps
// whatever the last one left: an interstitial gets Close alone, a rewarded ad gets Skip and Watch.
void FakeAdsController::ShowPanel(std::string text, bool rewarded) {
    TextFullScreen->Content = std::move(text);
    ButtonCloseInterstitial->SetActive(!rewarded);
    ButtonCloseRewarded->SetActive(rewarded);
    ButtonWatchVideo->SetActive(rewarded);
    FullScrrenAd->SetActive(true);
}

void FakeAdsController::CloseInterstitial() {
    OnInterstitialClosed.Raise();
    FullScrrenAd->SetActive(false);
}

void FakeAdsController::CloseRewardedVideo(bool watched) {
    // True comes from Watch and false from Skip, and the value reaches RewardedAdClosedEvent
    // unchanged.
    OnRewardedVideoClosed.Raise(watched);
    FullScrrenAd->SetActive(false);
}

void FakeVelmar::Init() {
    VelmarBase::Init();
    FakeAdsController& panels = *FakeAdsController::Instance();
    panels.OnInterstitialClosed.Add(this, [this] { InterstitialAdClosedEvent.Raise(); });
    panels.OnRewardedVideoClosed.Add(this, [this](bool watched) { RewardedAdClosedEvent.Raise(watched); });
}

bool FakeVelmar::ShowBannerAd(const std::string&) {
    FakeAdsController::Instance()->ShowBannerAd();
    return true;
}

void FakeVelmar::HideBannerAd() {
    FakeAdsController::Instance()->HideBannerAd();
}

bool FakeVelmar::ShowInterstitialAd(const std::string&) {
    FakeAdsController::Instance()->ShowInterstitial();
    // True means only that the panel is up; the outcome follows when a button is pressed.
    return true;
}

bool FakeVelmar::ShowRewardedAd(const std::string&) {
    FakeAdsController::Instance()->ShowRewardedVideo();
    return true;
}

FakeAdsController& BuildFakeAds(Object& root) {
    Object& canvas = Kit::OverlayCanvas(root, "Fake Ads", Theme::SYSTEM);
    auto& ads = canvas.Add<FakeAdsController>();
    ads.BannerAd = Kit::Panel(canvas, "Banner", Place::Band(Anchor::BOTTOM, 0, Theme::TOUCH_TARGET));
    Object& panel = Kit::Panel(canvas, "Full Screen", Place::Fill());
    ads.FullScrrenAd = panel;
    ads.TextFullScreen = Kit::Label(panel, "Text", Place::Fill(Margins::All(Theme::MARGIN)), {}, Theme::BODY);

    // The row lifts a button off the bottom edge in steps of one button height plus a margin, so
    // row 2 sits two such steps up.
    const auto button = [&](const std::string& text, int row, Action press) -> Object& {
        const Vec2 offset(0, row * (Theme::PILL_BUTTON.y + Theme::MARGIN));
        Button& made = Kit::PillButton(panel, text, Place::At(Anchor::BOTTOM, offset, Theme::PILL_BUTTON), text);
        made.OnClick.Add(&ads, std::move(press));
        return made.Owner();
    };
    ads.ButtonWatchVideo = button("Watch", 3, [&ads] { ads.CloseRewardedVideo(true); });
    ads.ButtonCloseRewarded = button("Skip", 2, [&ads] { ads.CloseRewardedVideo(false); });
    // Shares row 2 with Skip, which works because ShowPanel never activates both.
    ads.ButtonCloseInterstitial = button("Close", 2, [&ads] { ads.CloseInterstitial(); });
    // Both parts start hidden. This has to follow the assignment of BannerAd, which the call
    // dereferences.
    ads.HideBannerAd();
    panel.SetActive(false);
    return ads;
}

} // namespace Kitlet::Velmar
