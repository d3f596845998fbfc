/*
 * Runs interstitial, rewarded and banner ads through the one mediation service. The constructors
 * fill the service's callback slots for their format, and those callbacks go to the main thread
 * before they touch the object's state. For the two full-screen kinds, Show marks the ad as
 * showing, and a hidden or failed callback leads to Close, which clears the mark, raises one
 * parent event and loads the next ad. The rewarded kind holds that answer back briefly, so that a
 * late reward still counts.
 */
#include "services/ads/format_handlers.h"

#include "platform/device/screen_sleep.h"

namespace Kitlet::Velmar {
namespace {

using Platform::AdFormat;
using Platform::AdMediation;

/// The longest wait between loads is 2 to this power, in seconds.
constexpr int MAX_BACK_OFF = 6;
/// How long after the ad has gone its reward still counts.
constexpr float REWARD_GRACE = 0.05f;

/// The line is written on the caller's thread, so it shows even when the main thread never gets to the rest.
template <class Callback>
Action Logged(std::string_view line, Callback callback) {
    // The closure is mutable because the callback it holds may be mutable too, as those from
    // OnMainThread are. The line is only a view, so its text must outlive the callback, as a
    // string literal does.
    return [line, callback = std::move(callback)]() mutable {
        Log::Info(line);
        callback();
    };
}

void KeepScreenAwake(bool awake) {
    Platform::ScreenSleep::Current().SetNeverSleep(awake);
}

} // namespace

AppLovinVelmar::FullScreen::FullScreen(AppLovinVelmar& parent, AdFormat format, std::string adUnitId)
    : parent(parent), m_Format(format), adUnitId(std::move(adUnitId)) {
    // Both kinds treat these two callbacks alike, so they are set here; the derived constructors
    // fill the other slots before their first Load.
    Callbacks().LoadFailed = OnMainThread(this, [this](const std::string&) { LoadFailed(); });
    Callbacks().Displayed = OnMainThread(this, [] { KeepScreenAwake(true); });
}

Platform::AdCallbacks& AppLovinVelmar::FullScreen::Callbacks() const {
    return AdMediation::Current().On(m_Format);
}

bool AppLovinVelmar::FullScreen::IsReady() const {
    return !m_Showing && AdMediation::Current().IsReady(m_Format, adUnitId);
}

bool AppLovinVelmar::FullScreen::Show(const std::string& placement) {
    if (!IsReady()) {
        return false;
    }
    // Marked before the service is asked, so a callback that comes during the call finds a showing
    // for Close to end. BeforeShow runs ahead of the service too, so its reset cannot wipe out
    // what this ad reports.
    m_Showing = true;
    BeforeShow();
    AdMediation::Current().Show(m_Format, adUnitId, placement);
    return true;
}

void AppLovinVelmar::FullScreen::Load() {
    if (!m_Showing && !IsReady()) {
        AdMediation::Current().Load(m_Format, adUnitId);
    }
}

void AppLovinVelmar::FullScreen::Close(const Action& announce) {
    // Reading and clearing the mark in one step means a second ending of the same ad does nothing.
    // The mark must be clear before Load, which would otherwise return without loading.
    if (std::exchange(m_Showing, false)) {
        KeepScreenAwake(false);
        announce();
        Load();
    }
}

void AppLovinVelmar::FullScreen::LoadFailed() {
    // The count goes up before it is used, so the waits are 2, 4, 8, 16 and 32 seconds, then 64
    // from the sixth failure on. Only the exponent is capped; the count runs on until a load
    // succeeds.
    const int delay = 1 << std::min(MAX_BACK_OFF, ++retryAttempt);
    parent.StartRoutine(LoadAfter(static_cast<float>(delay)));
    Log::Info("Error loading {2} Ads, trying again in {0} , retryAttempy = {1}", delay, retryAttempt,
              m_Format == AdFormat::Rewarded ? "Rewarded" : "Interstitial");
}

Routine AppLovinVelmar::FullScreen::LoadAfter(float seconds) {
    co_await Seconds(seconds);
    // Load checks again after the wait, so nothing is requested if an ad has become ready or gone
    // on screen meanwhile.
    Load();
}

AppLovinVelmar::Interstitial::Interstitial(AppLovinVelmar& parent)
    : FullScreen(parent, AdFormat::Interstitial, VelmarData::AppLovin_Interstitial_AdUnit_ID()) {
    Platform::AdCallbacks& on = Callbacks();
    on.Loaded = Logged("Loaded Interstitial!", OnMainThread(this, &Interstitial::Loaded));
    on.Hidden = OnMainThread(this, &Interstitial::Closed);
    // Whoever asked for the ad goes on only when it has gone, and an ad that never appeared is not one that was shown.
    on.DisplayFailed = [failed = OnMainThread(this, &Interstitial::DisplayFailed)](const std::string& error) mutable {
        Log::Info("Error loading Interstitial Ads, Error code = {0}", error);
        failed();
    };
    // A load asked for before this object existed was kept as a flag on the parent. It is read
    // after the callbacks are set, so the result has somewhere to go.
    if (parent.loadInterstitialOnInitialization) {
        Load();
    }
    Log::Info("Initialized Interstitial");
}

void AppLovinVelmar::Interstitial::Loaded() {
    parent.InterstitialAdLoadedEvent.Raise();
    retryAttempt = 0;
}

void AppLovinVelmar::Interstitial::Closed() {
    Close([this] { parent.InterstitialAdClosedEvent.Raise(); });
}

void AppLovinVelmar::Interstitial::DisplayFailed() {
    Close([this] { parent.InterstitialAdDisplayFailedEvent.Raise(); });
}

AppLovinVelmar::Rewarded::Rewarded(AppLovinVelmar& parent)
    : FullScreen(parent, AdFormat::Rewarded, VelmarData::AppLovin_Rewarded_AdUnit_ID()) {
    Platform::AdCallbacks& on = Callbacks();
    on.Loaded = Logged("Loaded Rewarded Ads!", OnMainThread(this, &Rewarded::Loaded));
    on.RewardReceived = Logged("Rewarded Ads Reward Recieved!", OnMainThread(this, [this] { rewaded = true; }));
    on.Hidden = Logged("Rewarded Ads Closed!", OnMainThread(this, &Rewarded::Hidden));
    on.DisplayFailed = OnMainThread(this, [this](const std::string&) { DisplayFailed(); });
    if (parent.loadRewardedOnInitialization) {
        Load();
    }
    Log::Info("Initialized Rewarded");
}

/// Not at the load, or a reward that came too late for its own ad would be paid for the next.
void AppLovinVelmar::Rewarded::BeforeShow() {
    closed = false;
    rewaded = false;
}

void AppLovinVelmar::Rewarded::Loaded() {
    retryAttempt = 0;
    parent.RewardedAdLoadedEvent.Raise();
}

void AppLovinVelmar::Rewarded::Hidden() {
    closed = true;
    // The ad still counts as showing until CheckReward ends, so until then Show gives false and
    // Load does nothing. The screen may sleep again at once, without waiting for that.
    parent.StartRoutine(CheckReward());
    KeepScreenAwake(false);
}

Routine AppLovinVelmar::Rewarded::CheckReward() {
    co_await RealSeconds(REWARD_GRACE);
    // Read after the wait, so a reward that comes 0.03 seconds after the ad was hidden still gives
    // true.
    const bool watched = closed && rewaded;
    Log::Info("Rewarded Ads Watched Completly = {0}", watched ? "True" : "False");
    Closed(watched);
}

void AppLovinVelmar::Rewarded::Closed(bool watched) {
    Close([this, watched] { parent.RewardedAdClosedEvent.Raise(watched); });
}

void AppLovinVelmar::Rewarded::DisplayFailed() {
    Close([this] { parent.RewardedAdDisplayFailedEvent.Raise(); });
}

AppLovinVelmar::Banner::Banner(AppLovinVelmar& parent, bool adaptive) {
    AdMediation& service = AdMediation::Current();
    // Set before the banner is created, so that its first load is not missed.
    service.On(AdFormat::Banner).Loaded = OnMainThread(this, [&parent] { parent.BannerAdLoadedEvent.Raise(); });
    service.CreateBanner(bannerAdUnitId, Platform::BannerPosition::BottomCentre);
    if (adaptive) {
        service.SetBannerParameter(bannerAdUnitId, "adaptive_banner", "true");
    }
    service.SetBannerBackground(bannerAdUnitId, Color::WHITE);
    Log::Info("Initialized Banner");
}

void AppLovinVelmar::Banner::ShowBanner(const std::string& placement) {
    AdMediation::Current().SetBannerShown(bannerAdUnitId, true);
    AdMediation::Current().SetBannerPlacement(bannerAdUnitId, placement);
}

void AppLovinVelmar::Banner::HideBanner() {
    AdMediation::Current().SetBannerShown(bannerAdUnitId, false);
}

} // namespace Kitlet::Velmar
