/*
 * Connects the ad wrapper to the mediation service. Init sets the callbacks and starts the
 * service, whose answer reaches SdkInitialized on the main thread; that passes on consent and then
 * creates the full-screen handlers. Until then their shows give false and load requests become
 * flags, which the handlers' constructors read.
 */
#include "services/ads/mediation_velmar.h"

#include "framework/prefs/ph_player_prefs.h"
#include "services/ads/format_handlers.h"
#include "services/analytics/analytics_controller.h"

namespace Kitlet::Velmar {
namespace {

using Platform::AdMediation;

void RevenuePaid(const std::string& adUnitId, const std::optional<Platform::AdInfo>& impressionData) {
    if (adUnitId.empty() || !impressionData || impressionData->AdUnitIdentifier.empty()) {
        return;
    }
    // The caller waits inside Invoke, so the captured references last as long as they are needed.
    DispatcherHelper::Invoke([&] {
        Log::Info("Running on main thread.. send revenue paid event");
        AnalyticsController::Instance->SendRevenuePaidEvent(adUnitId, *impressionData);
    });
}

template <class Handler>
bool Exists(const std::unique_ptr<Handler>& handler, std::string_view complaint) {
    if (!handler) {
        Log::Error(complaint);
    }
    return handler != nullptr;
}

} // namespace

MediationVelmar::MediationVelmar() = default;
// Defined here because destroying the handlers needs their full types, which come from
// format_handlers.h.
MediationVelmar::~MediationVelmar() = default;

void MediationVelmar::Init() {
    AdMediation& service = AdMediation::Current();
    // The callbacks go in before Initialize, so nothing the service reports early is missed.
    for (const Platform::AdFormat format : Platform::AD_FORMATS) {
        service.On(format).RevenuePaid = RevenuePaid;
    }
    service.Initialized = OnMainThread(this, &MediationVelmar::SdkInitialized);
    service.SetKey(VelmarData::SdkKey());
    service.Initialize({VelmarData::RewardedAdUnitID(), VelmarData::InterstitialAdUnitID()});
    Log::Info("Initializing ad mediation...");
}

void MediationVelmar::SdkInitialized(bool consentApplies) {
    GDPRApplies = consentApplies;
    // Where consent does not apply it counts as given and the stored choice is not read; where it
    // applies, the stored choice decides. This comes before the handlers are made, since their
    // constructors may load an ad at once.
    UpdateConsent(!consentApplies ||
                  PhPlayerPrefs::GetBool(PorthavenFramework::Core::RuntimeConstants::AdvertisingConsent));
    interstitial = std::make_unique<Interstitial>(*this);
    rewarded = std::make_unique<Rewarded>(*this);
    Log::Info("Initialized ad mediation!");
    // Raised last, because a listener may ask for a load, and a flag set once the constructors
    // have run would not be read again.
    ServiceInitialized.Raise();
}

void MediationVelmar::UpdateConsent(bool isConsent) {
    AdMediation::Current().SetHasUserConsent(isConsent);
}

bool MediationVelmar::IsInterstitialAdAvailable(const std::string&) {
    return Exists(interstitial, "Interstitial class is not initialized. Please fix that to use interstitials ads.") &&
           interstitial->IsReady();
}

bool MediationVelmar::IsRewardedAdAvailable(const std::string&) {
    return Exists(rewarded, "Rewarded class is not initialized. Please fix that to use rewarded ads.") &&
           rewarded->IsReady();
}

bool MediationVelmar::IsBannerAdAvailable(const std::string&) {
    // A banner has no ready check: having a handler is enough.
    return Exists(banner, "Banner class is not initialized. Please fix that to use banners");
}

bool MediationVelmar::ShowInterstitialAd(const std::string& placementName) {
    return IsInterstitialAdAvailable(placementName) && interstitial->Show(placementName);
}

bool MediationVelmar::ShowRewardedAd(const std::string& placementName) {
    return IsRewardedAdAvailable(placementName) && rewarded->Show(placementName);
}

bool MediationVelmar::ShowBannerAd(const std::string& placementName) {
    const bool available = IsBannerAdAvailable(placementName);
    if (available) {
        banner->ShowBanner(placementName);
    }
    return available;
}

void MediationVelmar::HideBannerAd() {
    if (banner) {
        banner->HideBanner();
    }
}

void MediationVelmar::LoadInterstitialAd() {
    if (interstitial) {
        interstitial->Load();
    } else {
        loadInterstitialOnInitialization = true;
    }
}

void MediationVelmar::LoadRewardedAd() {
    if (rewarded) {
        rewarded->Load();
    } else {
        loadRewardedOnInitialization = true;
    }
}

} // namespace Kitlet::Velmar
