#pragma once
// The three back-ends. Each shapes the facade's events the way its service wants them.

#include "platform/analytics/analytics_services.h"
#include "services/analytics/numbers_base.h"

#include <map>

namespace PorthavenFramework::Numbers {

namespace AdjustAnalytics {

/// Sends only the events that its settings list, with every value as text.
class AdjustNumbers final : public NumbersBase {
public:
    static constexpr const char* Environment = "production";
    static constexpr const char* DEEP_LINK_EVENT = "deepSourceLinkOpen";
    /// The advertising id, once the service has reported it.
    static inline PerRun<std::string> Gpid;
    static std::string Adid() { return Platform::Attribution::Current().DeviceId(); }

    void Init(const Settings::NumbersSettings& settings) override;
    void SendDesignEvent(const std::string& key, const Parameters& data) override;
    void SendRevenueEvent(const std::string& key, double amount, const std::string& currency,
                          const Parameters& data) override;

private:
    bool Track(const std::string& key, const Parameters& data, std::optional<Platform::Attribution::Revenue> earned);

    std::map<std::string, std::string> eventTokens;
};

} // namespace AdjustAnalytics

namespace GameAnalytics {

/// Its service hears of impressions from the ad service, so revenue is not sent from here.
class GameAnalyticsNumbers final : public NumbersBase {
public:
    void Init(const Settings::NumbersSettings&) override;
    void SendDesignEvent(const std::string& key, const Parameters& data) override;
    void SendRevenueEvent(const std::string&, double, const std::string&, const Parameters&) override {}
    void SendProgressionEvent(const std::string& key, const AnyProgression& data, const Parameters& extra) override;
    void SendAdInterstitialStartEvent(const std::string&, const AdEventData& data, const Parameters& extra) override;
    void SendAdBannerStartEvent(const std::string&, const AdEventData& data, const Parameters& extra) override;
    void SendAdRewardedStartEvent(const std::string&, const RewardedAdShowEventData& data,
                                  const Parameters& extra) override;
    void SendAdInterstitialEndEvent(const std::string&, const AdCloseEventData& data, const Parameters& extra) override;
    void SendAdRewardedEndEvent(const std::string&, const RewardedAdCloseEventData& data,
                                const Parameters& extra) override;
    void SendAdImpressionEvent(const std::string&, const AdRevenuePaidEventData&, const Parameters&) override {}
};

} // namespace GameAnalytics

namespace FirebaseAnalytics {

/// Sends whatever reads as a number as one, and the rest as text.
class FirebaseNumbers final : public NumbersBase {
public:
    void Init(const Settings::NumbersSettings&) override;
    void SendDesignEvent(const std::string& key, const Parameters& data) override;
    void SendRevenueEvent(const std::string& key, double amount, const std::string& currency,
                          const Parameters& data) override;
    void SendAdImpressionEvent(const std::string& key, const AdRevenuePaidEventData& data, const Parameters&) override;
};

} // namespace FirebaseAnalytics

} // namespace PorthavenFramework::Numbers
