/*
 * Supplies the default path for back-ends: typed level and ad events are flattened into name and
 * value pairs and handed to the virtual SendDesignEvent, and impressions to SendRevenueEvent. A
 * back-end that implements those two gets the typed events in flat form without overriding them.
 * Joined and TextOf are helpers shared with the back-ends, and in the events built here the
 * event's own fields come before the caller's extras.
 */
#include "services/analytics/numbers_base.h"

namespace PorthavenFramework::Numbers {
namespace {

Parameters StartOf(const AdEventData& ad) {
    return {{"is_show", true}, {"placement", ad.Placement}};
}

// Sends all five fields whatever the outcome, so a displayed ad also carries error_code.
Parameters EndOf(const AdCloseEventData& ad) {
    return {{"is_show", false},
            {"placement", ad.Placement},
            {"is_displayed", ad.IsDisplayed},
            {"time", ad.Time},
            {"error_code", ad.ErrorCode}};
}

} // namespace

// Takes first by value, so the caller's list is unchanged. Names are not compared: joining a, b
// with b, c gives four entries, a, b, b, c.
Parameters Joined(Parameters first, const Parameters& extra) {
    first.insert(first.end(), extra.begin(), extra.end());
    return first;
}

std::string TextOf(const Platform::ParameterValue& value) {
    // Handled apart because fmt would write the word in lower case.
    if (const bool* truth = std::get_if<bool>(&value)) {
        return *truth ? "True" : "False";
    }
    return std::visit([](const auto& held) { return fmt::format("{0}", held); }, value);
}

void NumbersBase::SendProgressionEvent(const std::string& key, const AnyProgression& data,
                                       const Parameters& additionalData) {
    const ProgressionEventData level = std::visit([](const ProgressionEventData& base) { return base; }, data);
    Parameters set{{"story_number", level.StoryId}, {"level_number", level.LevelId}};
    // A completion in 41.5 seconds with score 3 adds level_time 41.5 and score 3; a failure adds
    // level_time alone, and a start adds neither.
    if (const auto* complete = std::get_if<ProgressionCompleteEventData>(&data)) {
        set.emplace_back("level_time", complete->LevelTime);
        set.emplace_back("score", complete->Score);
    } else if (const auto* fail = std::get_if<ProgressionFailEventData>(&data)) {
        set.emplace_back("level_time", fail->LevelTime);
    }
    SendDesignEvent(key, Joined(set, additionalData));
}

void NumbersBase::SendAdInterstitialStartEvent(const std::string& key, const AdEventData& data,
                                               const Parameters& additionalData) {
    SendDesignEvent(key, Joined(StartOf(data), additionalData));
}

void NumbersBase::SendAdBannerStartEvent(const std::string& key, const AdEventData& data,
                                         const Parameters& additionalData) {
    SendDesignEvent(key, Joined(StartOf(data), additionalData));
}

void NumbersBase::SendAdRewardedStartEvent(const std::string& key, const RewardedAdShowEventData& data,
                                           const Parameters& additionalData) {
    SendDesignEvent(key, Joined(StartOf(data), additionalData));
}

void NumbersBase::SendAdInterstitialEndEvent(const std::string& key, const AdCloseEventData& data,
                                             const Parameters& additionalData) {
    SendDesignEvent(key, Joined(EndOf(data), additionalData));
}

void NumbersBase::SendAdRewardedEndEvent(const std::string& key, const RewardedAdCloseEventData& data,
                                         const Parameters& additionalData) {
    Parameters set = EndOf(data);
    // Added here because EndOf sees only the base type, which lacks this field.
    set.emplace_back("is_completed", data.IsCompletedAd);
    SendDesignEvent(key, Joined(set, additionalData));
}

void NumbersBase::SendAdImpressionEvent(const std::string& key, const AdRevenuePaidEventData& data,
                                        const Parameters& additionalData) {
    const Parameters set{{"ad_platform", data.ADPlatform},
                         {"ad_source", data.ADSource},
                         {"ad_unit_id", data.ADUnitId},
                         {"placement", data.Placement},
                         {"ad_format", data.ADFormat}};
    // Amount and currency travel apart from the set, so that a back-end can state revenue in its
    // own way: AdjustNumbers puts them in the event's Earned field.
    SendRevenueEvent(key, data.Amount, data.Currency, Joined(set, additionalData));
}

} // namespace PorthavenFramework::Numbers
