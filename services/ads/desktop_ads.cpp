/*
 * Imitates a mediation service with a timed routine and two sets of formats. Load marks a format
 * as loading, and Fetch later moves it to ready; Show uses that mark up and puts an interlude on
 * screen. The ad callbacks are posted to m_Thread, never called directly from these methods.
 */
#include "services/ads/desktop_ads.h"

#include "framework/core/dispatcher.h"
#include "services/ads/interlude.h"

using Platform::AdCallbacks;
using Platform::AdFormat;

DesktopAds::DesktopAds(Pace pace) {
    if (pace == Pace::InStep) {
        Application::OnFrame.Add(this, [this] { m_Thread.Finish(DispatcherHelper::RunWaiting); });
    }
}

void DesktopAds::Initialize(const std::vector<std::string>&) {
    // Where the player lives is not known, so their choice is always what counts.
    m_Thread.Post([this] { Initialized(true); });
}

void DesktopAds::Load(AdFormat format, const std::string&) {
    // The insertion fails while the format is already loading, so repeated loads share one routine
    // and one Loaded callback.
    if (m_Loading.insert(format).second) {
        Routines::Start(Fetch(format), *this);
    }
}

Routine DesktopAds::Fetch(AdFormat format) {
    co_await RealSeconds(LOAD_TIME);
    m_Loading.erase(format);
    m_Ready.insert(format);
    CallBack(format, &AdCallbacks::Loaded);
}

bool DesktopAds::IsReady(AdFormat format, const std::string&) const {
    return m_Ready.contains(format);
}

void DesktopAds::Show(AdFormat format, const std::string& unit, const std::string& placement) {
    const bool rewarded = format == AdFormat::Rewarded;
    // The mark is spent even if the showing then fails, so another Load is needed either way.
    const bool ready = m_Ready.erase(format) > 0;
    const bool covered = m_OnScreen && !m_OnScreen->IsOver();
    // The order matters: the interlude is built last, so a refused request does not replace the
    // one on screen.
    if (!ready || covered ||
        !Guarded("building an interlude", [&] { m_OnScreen = BuildInterlude(m_Shown++, rewarded); })) {
        m_Thread.Post([this, format] { On(format).DisplayFailed("NotShown"); });
        return;
    }
    m_OnScreen->OnWatched.Add(this, [this, format] { CallBack(format, &AdCallbacks::RewardReceived); });
    m_OnScreen->OnGone.Add(this, [this, format] { CallBack(format, &AdCallbacks::Hidden); });

    CallBack(format, &AdCallbacks::Displayed);
    const Platform::AdInfo impression{unit, "Interlude", placement, rewarded ? "REWARDED" : "INTERSTITIAL"};
    OnImpression.Raise(impression);
    m_Thread.Post([this, format, impression] { On(format).RevenuePaid(impression.AdUnitIdentifier, impression); });
}

void DesktopAds::CallBack(AdFormat format, Action AdCallbacks::*callback) {
    // The callback is looked up when the post runs, not when it is made.
    m_Thread.Post([this, format, callback] { (On(format).*callback)(); });
}
