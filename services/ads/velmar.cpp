/*
 * Puts static calls and events in front of a single ad service object. Init creates the service
 * and relays its events to the static ones, and the other calls reach it through Service, which
 * gives null until Init has finished. A first load asked for before that is kept in s_State and
 * made by ServiceReady; a later one goes straight to the service.
 */
#include "services/ads/velmar.h"

#include "platform/storage/settings.h"
#include "services/ads/app_lovin_velmar.h"

namespace Kitlet::Velmar {
namespace {

std::string Setting(std::string_view name, const std::string& unset = {}) {
    const std::string value = Platform::Settings::Current().Get(name);
    // An empty value counts as unset. With no fallback given, as for the key, the result is an
    // empty string.
    return value.empty() ? unset : value;
}

template <class... Args>
void Relay(Event<Args...>& from, Event<Args...>& to) {
    // The handler keeps a reference to the target, which must outlive the source; the targets used
    // here are static members.
    from.Add([&to](Args... args) { to.Raise(args...); });
}

} // namespace

std::string VelmarData::AppLovin_ID() {
    return Setting("ads_key");
}

std::string VelmarData::ADMOB_ID() {
    return Setting("ads_application_id");
}

std::string VelmarData::AppLovin_Interstitial_AdUnit_ID() {
    return Setting("ads_interstitial_unit", INTERSTITIAL_AD);
}

std::string VelmarData::AppLovin_Rewarded_AdUnit_ID() {
    return Setting("ads_rewarded_unit", REWARDED_AD);
}

void VelmarBase::Awake() {
    Owner().KeepAcrossScenes();
}

void VelmarBase::Init() {
    Log::Info("Initialized VelmarBase. No ads service seems to be implemented");
}

void Velmar::Init() {
    // A second run would add another service, whose events would reach the static ones as well.
    if (isInit()) {
        return;
    }
    // Held as the base type, so the rest of the wrapper does not depend on which service is in
    // use.
    VelmarBase& service = Scenes::Persistent().Child("Velmar").Add<AppLovinVelmar>();
    s_State->adService = service;
    service.Init();
    Relay(service.RewardedAdClosedEvent, RewardedAdClosedEvent);
    Relay(service.InterstitialAdClosedEvent, InterstitialAdClosedEvent);
    Relay(service.InterstitialAdDisplayFailedEvent, InterstitialAdDisplayFailedEvent);
    Relay(service.RewardedAdDisplayFailedEvent, RewardedAdDisplayFailedEvent);
    Relay(service.BannerAdLoadedEvent, BannerAdLoadedEvent);
    Relay(service.InterstitialAdLoadedEvent, InterstitialAdLoadedEvent);
    Relay(service.RewardedAdLoadedEvent, RewardedAdLoadedEvent);
    service.ServiceInitialized.Add(&ServiceReady);
    s_State->isInit = true;
}

void Velmar::ServiceReady() {
    // Set before the event, so a listener that asks isServiceInit gets true. The remembered loads
    // come after the listeners have run.
    s_State->isServiceInit = true;
    ServiceInitialized.Raise();
    if (s_State->loadFirstRewardedOnInit) {
        LoadFirstRewardedAd();
    }
    if (s_State->loadFirstInterstitialOnInit) {
        LoadFirstInterstitialAd();
    }
}

VelmarBase* Velmar::Service() {
    // Even after Init this can be null, once the service object is gone, so callers test the
    // result.
    return isInit() ? s_State->adService.Get() : nullptr;
}

bool Velmar::IsInterstitialAdAvailable(const std::string& placementName) {
    return Service() && Service()->IsInterstitialAdAvailable(placementName);
}

bool Velmar::IsRewardedAdAvailable(const std::string& placementName) {
    return Service() && Service()->IsRewardedAdAvailable(placementName);
}

bool Velmar::IsBannerAdAvailable(const std::string& placementName) {
    return Service() && Service()->IsBannerAdAvailable(placementName);
}

bool Velmar::ShowInterstitialAd(const std::string& placementName) {
    return Service() && Service()->ShowInterstitialAd(placementName);
}

bool Velmar::ShowRewardedAd(const std::string& placementName) {
    return Service() && Service()->ShowRewardedAd(placementName);
}

bool Velmar::ShowBannerAd(const std::string& placementName) {
    return Service() && Service()->ShowBannerAd(placementName);
}

void Velmar::HideBannerAd() {
    if (Service()) {
        Service()->HideBannerAd();
    }
}

void Velmar::UpdateConsent(bool isConsent) {
    // Without a service the choice is dropped here and, unlike a first load, not remembered.
    if (Service()) {
        Service()->UpdateConsent(isConsent);
    }
}

void Velmar::LoadFirstInterstitialAd() {
    if (Service()) {
        Service()->LoadInterstitialAd();
    } else {
        s_State->loadFirstInterstitialOnInit = true;
    }
}

void Velmar::LoadFirstRewardedAd() {
    if (Service()) {
        Service()->LoadRewardedAd();
    } else {
        s_State->loadFirstRewardedOnInit = true;
    }
}

} // namespace Kitlet::Velmar
