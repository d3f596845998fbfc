#pragma once
// The service that supplies and shows ads. Calls are made on the main thread; callbacks come later and on any thread,
// so set each before the call that it answers and leave it alone after. By itself it starts, and never has an ad.

#include "platform/frame_queue.h"
#include "platform/service.h"

#include <array>

namespace Platform {

enum class AdFormat { Interstitial, Rewarded, Banner, MediumRectangle };
inline constexpr std::array AD_FORMATS{AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::Banner,
                                       AdFormat::MediumRectangle};

/// One showing of an ad.
struct AdInfo {
    std::string AdUnitIdentifier;
    std::string NetworkName;
    std::string Placement;
    std::string AdFormat;
    /// In US dollars.
    double Revenue = 0;
};

struct AdCallbacks {
    Action Loaded = [] {};
    std::function<void(const std::string& error)> LoadFailed = [](auto&) {};
    Action Displayed = [] {};
    std::function<void(const std::string& error)> DisplayFailed = [](auto&) {};
    /// May come a moment after Hidden.
    Action RewardReceived = [] {};
    Action Hidden = [] {};
    std::function<void(const std::string& unit, const std::optional<AdInfo>&)> RevenuePaid = [](auto&, auto&) {};
};

enum class BannerPosition { TopCentre, BottomCentre };

class AdMediation : public Service<AdMediation> {
public:
    virtual void SetKey(const std::string&) {}
    virtual void Initialize(const std::vector<std::string>& /*units*/) {
        m_Answers.Post([this] { Initialized(false); });
    }
    virtual void SetHasUserConsent(bool) {}

    virtual void Load(AdFormat, const std::string& /*unit*/) {}
    virtual bool IsReady(AdFormat, const std::string& /*unit*/) const { return false; }
    virtual void Show(AdFormat, const std::string& /*unit*/, const std::string& /*placement*/) {}

    virtual void CreateBanner(const std::string& /*unit*/, BannerPosition) {}
    virtual void SetBannerParameter(const std::string& /*unit*/, std::string_view /*key*/, std::string_view /*value*/) {
    }
    virtual void SetBannerBackground(const std::string& /*unit*/, Color) {}
    virtual void SetBannerPlacement(const std::string& /*unit*/, const std::string& /*placement*/) {}
    virtual void SetBannerShown(const std::string& /*unit*/, bool) {}

    /// Tells whether rules apply under which the player must be asked for consent.
    std::function<void(bool consentApplies)> Initialized = [](bool) {};
    /// On the main thread, for whoever counts revenue apart from the game.
    static inline Event<const AdInfo&> OnImpression;
    AdCallbacks& On(AdFormat format) { return m_Callbacks[static_cast<int>(format)]; }

private:
    std::array<AdCallbacks, AD_FORMATS.size()> m_Callbacks;
    FrameQueue m_Answers;
};

} // namespace Platform
