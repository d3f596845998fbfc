/*
 * Builds the attribution settings from the platform's key-value settings. Every lookup goes
 * through Setting, which puts attribution_ before the name it is given; numbers are then parsed
 * from the text. Read fills the scalar fields first, then walks the fixed event list and pairs
 * each name with its token.
 */
#include "services/analytics/numbers_settings.h"

#include "framework/core/constants_class.h"
#include "platform/storage/settings.h"
#include "services/analytics/numbers.h"
#include "services/analytics/numbers_backends.h"

namespace PorthavenFramework::Numbers::Settings {
namespace {

/// What tells one campaign's players from another's. The rest is of no use to attribution.
constexpr const char* ATTRIBUTED_EVENTS[] = {
    PorthavenGames::SDK::ConstantsClass::Analytics::Events::PRIVACY_POLICY_ACCEPTED,
    Numbers::LevelStartEvent,
    Numbers::LevelCompleteEvent,
    Numbers::InterstitialAdEvent,
    Numbers::RewardedAdEvent,
    Numbers::AdImpressionEvent,
    Numbers::PushNotificationClickedEvent,
    AdjustAnalytics::AdjustNumbers::DEEP_LINK_EVENT,
};

std::string Setting(std::string_view name) {
    return Platform::Settings::Current().Get(fmt::format("attribution_{0}", name));
}

// An empty or non-numeric text parses to 0, which is also the default of the number fields, so the
// two cases look alike to the reader of the settings.
std::int64_t NumberSetting(std::string_view name) {
    return std::strtoll(Setting(name).c_str(), nullptr, 10);
}

} // namespace

NumbersSettings NumbersSettings::Read() {
    NumbersSettings settings{.AppToken = Setting("app_token"),
                             .SecretId = NumberSetting("secret_id"),
                             .Info1 = NumberSetting("info1"),
                             .Info2 = NumberSetting("info2"),
                             .Info3 = NumberSetting("info3"),
                             .Info4 = NumberSetting("info4")};
    for (const std::string name : ATTRIBUTED_EVENTS) {
        // Both prefixes apply, so an event named X is looked up as attribution_token_X.
        const std::string token = Setting("token_" + name);
        settings.AdjustNumbersEventsData.push_back({name, token.empty() ? name : token});
    }
    return settings;
}

} // namespace PorthavenFramework::Numbers::Settings
