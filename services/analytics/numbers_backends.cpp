/*
 * Translates the facade's events into calls on three platform services. Adjust looks each key up
 * in a token table that Init fills, and sends nothing for a key it lacks; GameAnalytics maps
 * levels and ads onto the service's own statuses and ad types; Firebase flattens design values to
 * text and then restores the numbers. A level or ad event that a class does not override falls to
 * NumbersBase, which ends in that class's SendDesignEvent or SendRevenueEvent, so those two decide
 * how it looks.
 */
#include "services/analytics/numbers_backends.h"

#include "framework/core/constants_class.h"

#include <charconv>

using Platform::AppEvents;
using Platform::Attribution;
using Platform::PlayMetrics;

namespace PorthavenFramework::Numbers {

namespace AdjustAnalytics {

void AdjustNumbers::Init(const Settings::NumbersSettings& settings) {
    Attribution& service = Attribution::Current();
    // This event goes to Adjust alone, not through the facade, and is sent only if the settings
    // list a token for DEEP_LINK_EVENT.
    service.OnDeferredDeepLink.Add(this, [this](const std::string& link) {
        SendDesignEvent(DEEP_LINK_EVENT, {{"url", link}});
    });
    service.Start({.AppToken = settings.AppToken,
                   .Environment = Environment,
                   .AppSecret = {settings.SecretId, settings.Info1, settings.Info2, settings.Info3, settings.Info4},
                   .ExternalDeviceId = Platform::DeviceUniqueIdentifier(),
                   .Verbose = true});
    for (const auto& [name, token] : settings.AdjustNumbersEventsData) {
        // Keeps the first token when a name is listed twice.
        eventTokens.try_emplace(name, token);
    }
    // The id arrives by callback and is stored in a static, so the callback needs no pointer to
    // this object.
    service.RequestAdvertisingId([](const std::string& id) { *Gpid = id; });
    Application::OnPause.Add(this, [](bool paused) { Attribution::Current().SetPaused(paused); });
    Log::Info("[Numbers] : Adjust Initialized");
}

void AdjustNumbers::SendDesignEvent(const std::string& key, const Parameters& data) {
    if (Track(key, data, std::nullopt)) {
        Log::Info("[Numbers] : Adjust send event - {0}", key);
    }
}

void AdjustNumbers::SendRevenueEvent(const std::string& key, double amount, const std::string& currency,
                                     const Parameters& data) {
    if (Track(key, data, Attribution::Revenue{amount, currency})) {
        Log::Info("[Numbers] : Adjust send event with revenue - {0}", key);
    }
}

// Returns false, and sends nothing, when the key has no token. Design and revenue events both come
// here, and only the latter fill earned.
bool AdjustNumbers::Track(const std::string& key, const Parameters& data, std::optional<Attribution::Revenue> earned) {
    const auto token = eventTokens.find(key);
    if (token == eventTokens.end()) {
        return false;
    }
    Attribution::TrackedEvent event{.Name = key, .Token = token->second, .Earned = std::move(earned)};
    for (const auto& [name, value] : data) {
        event.CallbackParameters.emplace_back(name, TextOf(value));
    }
    Attribution::Current().Track(event);
    return true;
}

} // namespace AdjustAnalytics

namespace GameAnalytics {
namespace {

using AdAction = PlayMetrics::AdAction;
using AdType = PlayMetrics::AdType;

void SendStart(AdType type, const AdEventData& ad, const Parameters& extra) {
    PlayMetrics::Current().AdEvent(AdAction::Show, type, ad.AdSdkName, ad.Placement, std::nullopt, extra);
}

// Takes the base type, so a rewarded ad's IsCompletedAd does not reach this service.
void SendEnd(AdType type, const AdCloseEventData& ad, const Parameters& extra) {
    PlayMetrics& service = PlayMetrics::Current();
    if (ad.IsDisplayed) {
        // The cast drops the fraction: 12.9 seconds are sent as 12.
        service.AdEvent(AdAction::Clicked, type, ad.AdSdkName, ad.Placement, static_cast<int>(ad.Time), extra);
    } else {
        // No time is given for an ad that was not displayed; error_code goes along as an extra
        // field instead.
        service.AdEvent(AdAction::FailedShow, type, ad.AdSdkName, ad.Placement, std::nullopt,
                        Joined(extra, {{"error_code", ad.ErrorCode}}));
    }
}

} // namespace

void GameAnalyticsNumbers::Init(const Settings::NumbersSettings&) {
    PlayMetrics::Current().Initialize();
    PlayMetrics::Current().SubscribeToImpressions();
}

void GameAnalyticsNumbers::SendDesignEvent(const std::string& key, const Parameters& data) {
    PlayMetrics::Current().DesignEvent(key, data);
}

void GameAnalyticsNumbers::SendProgressionEvent(const std::string& key, const AnyProgression& data,
                                                const Parameters& extra) {
    // Each alternative derives from ProgressionEventData, so one lambda serves the whole variant;
    // copying to the base keeps just the two ids.
    const ProgressionEventData level = std::visit([](const ProgressionEventData& base) { return base; }, data);
    auto status = PlayMetrics::Progression::Start;
    // Stays empty for a start or a failure, so that no score of 0 is reported for them.
    std::optional<int> score;
    Parameters fields = extra;
    // A completion with Score 3 and LevelTime 41.5 sends Complete, score 3, and level_time 41.5
    // after the caller's extras.
    if (const auto* complete = std::get_if<ProgressionCompleteEventData>(&data)) {
        status = PlayMetrics::Progression::Complete;
        score = complete->Score;
        fields.emplace_back("level_time", complete->LevelTime);
    } else if (const auto* fail = std::get_if<ProgressionFailEventData>(&data)) {
        status = PlayMetrics::Progression::Fail;
        fields.emplace_back("level_time", fail->LevelTime);
    }
    PlayMetrics::Current().ProgressionEvent(status, level.StoryId, level.LevelId, score, fields);
    Log::Info("[Numbers] : GameAnalytics send event - {0}", key);
}

void GameAnalyticsNumbers::SendAdInterstitialStartEvent(const std::string&, const AdEventData& data,
                                                        const Parameters& extra) {
    SendStart(AdType::Interstitial, data, extra);
}

void GameAnalyticsNumbers::SendAdBannerStartEvent(const std::string&, const AdEventData& data,
                                                  const Parameters& extra) {
    SendStart(AdType::Banner, data, extra);
}

void GameAnalyticsNumbers::SendAdRewardedStartEvent(const std::string&, const RewardedAdShowEventData& data,
                                                    const Parameters& extra) {
    SendStart(AdType::RewardedVideo, data, extra);
}

void GameAnalyticsNumbers::SendAdInterstitialEndEvent(const std::string&, const AdCloseEventData& data,
                                                      const Parameters& extra) {
    SendEnd(AdType::Interstitial, data, extra);
}

void GameAnalyticsNumbers::SendAdRewardedEndEvent(const std::string&, const RewardedAdCloseEventData& data,
                                                  const Parameters& extra) {
    SendEnd(AdType::RewardedVideo, data, extra);
}

} // namespace GameAnalytics

namespace FirebaseAnalytics {
namespace {

// Gives a number only if the whole text parses: "12.5" goes as 12.5 and "007" as 7, while "3
// stars" and "True" stay text. from_chars also accepts nan and infinity, which the isfinite test
// leaves as text.
Platform::ParameterValue NumberOrText(const std::string& text) {
    double number = 0;
    const char* const last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, number);
    if (error == std::errc() && end == last && std::isfinite(number)) {
        return number;
    }
    return text;
}

} // namespace

void FirebaseNumbers::Init(const Settings::NumbersSettings&) {
    Log::Info("[Numbers] : Firebase Initialized");
}

void FirebaseNumbers::SendDesignEvent(const std::string& key, const Parameters& data) {
    Parameters sent;
    std::string debug;
    for (const auto& [name, value] : data) {
        // Going through text means that a number handed over as a string is sent as a number too.
        const std::string text = TextOf(value);
        sent.emplace_back(name, NumberOrText(text));
        debug += fmt::format("( {0} : {1} )", name, text);
    }
    if (!data.empty()) {
        Log::Info("{0}{1}", PorthavenGames::SDK::ConstantsClass::LogID::Analytics, debug);
    }
    AppEvents::Current().LogEvent(key, sent);
    Log::Info("[Numbers] : Firebase send event - {0}", key);
}

void FirebaseNumbers::SendRevenueEvent(const std::string& key, double amount, const std::string& currency,
                                       const Parameters& data) {
    // The amount is written as text and read back as a number in SendDesignEvent, whereas a
    // currency such as "USD" stays text.
    SendDesignEvent(key, Joined(data, {{"amount", amount}, {"currency", currency}}));
}

// Overrides the default so that the fields go out under the names in Keys and the amount goes as a
// double, without the text step in SendDesignEvent. Placement and the extras are not sent.
void FirebaseNumbers::SendAdImpressionEvent(const std::string& key, const AdRevenuePaidEventData& data,
                                            const Parameters&) {
    namespace Keys = PorthavenGames::SDK::ConstantsClass::Analytics::Parameters;
    AppEvents::Current().LogEvent(key, {{Keys::AD_PLATFORM, data.ADPlatform},
                                        {Keys::AD_SOURCE, data.ADSource},
                                        {Keys::AD_UNIT_NAME, data.ADUnitId},
                                        {Keys::AD_FORMAT, data.ADFormat},
                                        {Keys::AD_VALUE, data.Amount},
                                        {Keys::AD_CURRENCY, data.Currency}});
}

} // namespace FirebaseAnalytics

} // namespace PorthavenFramework::Numbers
