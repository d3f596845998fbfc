/*
 * Starts the mediation service, creates the full-screen handlers once it reports back, and passes
 * loads and shows on to them. Until then the handlers are null: a show returns false and a load
 * only leaves a flag. Loads and shows first compare the stored consent with what the service last
 * heard.
 */
#include "services/ads/app_lovin_velmar.h"

#include "framework/prefs/ph_player_prefs.h"
#include "services/ads/format_handlers.h"
#include "services/analytics/analytics_controller.h"

namespace Kitlet::Velmar {
namespace {

using Platform::AdMediation;

void RevenuePaid(const std::string& adUnitId, const std::optional<Platform::AdInfo>& impressionData) {
    // The optional is dereferenced below, so a report without its data has to be dropped here.
    if (adUnitId.empty() || !impressionData || impressionData->AdUnitIdentifier.empty()) {
        return;
    }
    // The lambda holds references to the arguments, so it must run before this function returns.
    DispatcherHelper::Invoke([&] {
        Log::Info("Running on main thread.. send revenue paid event");
        AnalyticsController::Instance->SendRevenuePaidEvent(adUnitId, *impressionData);
    });
}

// Returns the test as well as logging, so callers can chain it with && and never dereference a
// null handler.
template <class Handler>
bool Exists(const std::unique_ptr<Handler>& handler, std::string_view complaint) {
    if (!handler) {
        Log::Error(complaint);
    }
    return handler != nullptr;
}

} // namespace

// Both are defined here because destroying the unique_ptr members needs the complete handler
// types, which the header only declares.
AppLovinVelmar::AppLovinVelmar() = default;
AppLovinVelmar::~AppLovinVelmar() = default;

void AppLovinVelmar::Init() {
    AdMediation& service = AdMediation::Current();
    // The callbacks are attached before Initialize, so none that follows it can find its slot
    // unset.
    for (const Platform::AdFormat format : Platform::AD_FORMATS) {
        service.On(format).RevenuePaid = RevenuePaid;
    }
    service.Initialized = OnMainThread(this, &AppLovinVelmar::SdkInitialized);
    service.SetKey(VelmarData::AppLovin_ID());
    service.Initialize({VelmarData::AppLovin_Rewarded_AdUnit_ID(), VelmarData::AppLovin_Interstitial_AdUnit_ID()});
    Log::Info("Initializing Applovin...");
}

void AppLovinVelmar::SdkInitialized(bool consentApplies) {
    GDPRApplies = consentApplies;
    // Where consent does not apply the service is told yes; elsewhere the stored choice counts.
    // This comes before the handlers exist, so no load or show passed on here can precede it.
    UpdateConsent(!consentApplies ||
                  PhPlayerPrefs::GetBool(PorthavenFramework::Core::RuntimeConstants::AdvertisingConsent));
    interstitial = std::make_unique<Interstitial>(*this);
    rewarded = std::make_unique<Rewarded>(*this);
    Log::Info("Initialized Applovin!");
    // Raised last, so a listener may load or show at once.
    ServiceInitialized.Raise();
}

void AppLovinVelmar::UpdateConsent(bool isConsent) {
    m_Consent = isConsent;
    AdMediation::Current().SetHasUserConsent(isConsent);
}

/// The consent screen of a first start stores the choice after the service has started, and may change it.
void AppLovinVelmar::FollowStoredConsent() {
    // Where consent does not apply, a stored false must not replace the yes given at the start.
    if (!m_Consent || !GDPRApplies) {
        return;
    }
    if (const bool stored = PhPlayerPrefs::GetBool(PorthavenFramework::Core::RuntimeConstants::AdvertisingConsent);
        stored != *m_Consent) {
        UpdateConsent(stored);
    }
}

bool AppLovinVelmar::IsInterstitialAdAvailable(const std::string&) {
    return Exists(interstitial, "Interstitial class is not initialized. Please fix that to use interstitials ads.") &&
           interstitial->IsReady();
}

bool AppLovinVelmar::IsRewardedAdAvailable(const std::string&) {
    return Exists(rewarded, "Rewarded class is not initialized. Please fix that to use rewarded ads.") &&
           rewarded->IsReady();
}

// Tests only that the object exists; unlike the other two formats, it asks for no readiness.
bool AppLovinVelmar::IsBannerAdAvailable(const std::string&) {
    return Exists(banner, "Banner class is not initialized. Please fix that to use banners");
}

bool AppLovinVelmar::ShowInterstitialAd(const std::string& placementName) {
    FollowStoredConsent();
    return IsInterstitialAdAvailable(placementName) && interstitial->Show(placementName);
}

bool AppLovinVelmar::ShowRewardedAd(const std::string& placementName) {
    FollowStoredConsent();
    return IsRewardedAdAvailable(placementName) && rewarded->Show(placementName);
}

bool AppLovinVelmar::ShowBannerAd(const std::string& placementName) {
    const bool available = IsBannerAdAvailable(placementName);
    if (available) {
        banner->ShowBanner(placementName);
    }
    return available;
}

void AppLovinVelmar::HideBannerAd() {
    if (banner) {
        banner->HideBanner();
    }
}

void AppLovinVelmar::LoadInterstitialAd() {
    FollowStoredConsent();
    if (interstitial) {
        interstitial->Load();
    } else {
        // There is no handler to ask yet, so the wish is only recorded.
        loadInterstitialOnInitialization = true;
    }
}

void AppLovinVelmar::LoadRewardedAd() {
    FollowStoredConsent();
    if (rewarded) {
        rewarded->Load();
    } else {
        loadRewardedOnInitialization = true;
    }
}

} // namespace Kitlet::Velmar
