#pragma once
// One handler for each format of ad, from load to close.

#include "framework/core/dispatcher.h"
#include "platform/ads/ad_mediation.h"
#include "services/ads/app_lovin_velmar.h"

namespace Kitlet::Velmar {

/// Bind for a callback that may come on any thread: the caller waits while the main thread runs it.
template <class Owner, class Function>
auto OnMainThread(Owner* owner, Function function) {
    return [bound = Bind(owner, std::move(function))](const auto&... args) mutable {
        DispatcherHelper::Invoke([&] { bound(args...); });
    };
}

/// What interstitial and rewarded ads have in common.
class AppLovinVelmar::FullScreen : public Tracked {
public:
    bool IsReady() const;
    /// Whether the ad was ready.
    bool Show(const std::string& placement);
    /// Does nothing while one is ready or on screen.
    void Load();

protected:
    FullScreen(AppLovinVelmar& parent, Platform::AdFormat format, std::string adUnitId);

    Platform::AdCallbacks& Callbacks() const;
    /// Ends the showing, if there is one: `announce` gives its one answer, and the next ad is loaded.
    void Close(const Action& announce);

    AppLovinVelmar& parent;
    /// Failed loads in a row.
    int retryAttempt = 0;

private:
    virtual void BeforeShow() {}
    void LoadFailed();
    Routine LoadAfter(float seconds);

    const Platform::AdFormat m_Format;
    const std::string adUnitId;
    /// From Show until its answer.
    bool m_Showing = false;
};

class AppLovinVelmar::Interstitial final : public FullScreen {
public:
    explicit Interstitial(AppLovinVelmar& parent);

private:
    void Loaded();
    void Closed();
    void DisplayFailed();
};

class AppLovinVelmar::Rewarded final : public FullScreen {
public:
    explicit Rewarded(AppLovinVelmar& parent);

private:
    void BeforeShow() override;
    void Loaded();
    void Hidden();
    Routine CheckReward();
    void Closed(bool watched);
    void DisplayFailed();

    bool closed = false;
    bool rewaded = false;
};

class AppLovinVelmar::Banner final : public Tracked {
public:
    Banner(AppLovinVelmar& parent, bool adaptive);

    void ShowBanner(const std::string& placement);
    void HideBanner();

private:
    const std::string bannerAdUnitId = VelmarData::AppLovin_Banner_AdUnit_ID();
};

} // namespace Kitlet::Velmar
