#pragma once
// A back-end of the analytics facade. Unless it knows better, it turns every kind of event into a design event, and an
// impression into a revenue event.

#include "platform/analytics/journal.h"
#include "services/analytics/game_events_data.h"
#include "services/analytics/numbers_settings.h"

namespace PorthavenFramework::Numbers {

using Platform::Parameters;
using namespace Core::Utils::GameEventsData;

Parameters Joined(Parameters first, const Parameters& extra);
/// As the back-ends that take only text write it: a truth value is "True" or "False".
std::string TextOf(const Platform::ParameterValue& value);

class NumbersBase : public Component {
public:
    virtual void Init(const Settings::NumbersSettings& settings) = 0;
    virtual void SendDesignEvent(const std::string& key, const Parameters& data) = 0;
    virtual void SendRevenueEvent(const std::string& key, double amount, const std::string& currency,
                                  const Parameters& data) = 0;

    virtual void SendProgressionEvent(const std::string& key, const AnyProgression& data,
                                      const Parameters& additionalData);
    virtual void SendAdInterstitialStartEvent(const std::string& key, const AdEventData& data,
                                              const Parameters& additionalData);
    virtual void SendAdBannerStartEvent(const std::string& key, const AdEventData& data,
                                        const Parameters& additionalData);
    virtual void SendAdRewardedStartEvent(const std::string& key, const RewardedAdShowEventData& data,
                                          const Parameters& additionalData);
    virtual void SendAdInterstitialEndEvent(const std::string& key, const AdCloseEventData& data,
                                            const Parameters& additionalData);
    virtual void SendAdRewardedEndEvent(const std::string& key, const RewardedAdCloseEventData& data,
                                        const Parameters& additionalData);
    virtual void SendAdImpressionEvent(const std::string& key, const AdRevenuePaidEventData& data,
                                       const Parameters& additionalData);
};

} // namespace PorthavenFramework::Numbers
