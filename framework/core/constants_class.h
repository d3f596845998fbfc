/*
 * Keeps in one place the exact strings for ad placements, analytics events, event parameters and
 * log tags, so that call sites name a constant and a mistyped one fails to build. The placement,
 * event and parameter names are fixed when the program is compiled and need no work at start-up.
 * LogID differs: its tags are std::string objects, built by FormatID during static initialization.
 * The other names are plain const char* pointers, so == between two of them compares addresses;
 * compare the text through std::string_view.
 */
#pragma once
// The names that the analytics services receive, and a few tags. Reports depend on them to the letter, so their mixed
// case and odd spellings stay.

#include <fmt/format.h>

#include <string>
#include <string_view>

namespace PorthavenGames::SDK::ConstantsClass {

namespace AdsPlacement {

inline constexpr const char* Hint = "hint";
inline constexpr const char* UnlockLevel = "unlock_new_level";

} // namespace AdsPlacement

namespace Analytics::Events {

// A constant's name is no guide to its text: this one holds app_remove, and SFX_CLICKED holds
// effects_click. Search reports for the string. Renaming a constant leaves the reports alone as
// long as its string is untouched.
inline constexpr const char* APP_UNINSTALL = "app_remove";
inline constexpr const char* RATE_US_MESSAGE = "Rate_Message";
inline constexpr const char* PRIVACY_POLICY_ACCEPTED = "Privacy_Accepted";
inline constexpr const char* DIALOGUE_SKIP = "Dialogue_Skip";
inline constexpr const char* DIALOGUE_CLOSE = "Dialogue_Closed";
inline constexpr const char* LEVEL_COMPLETED = "Levels_Completed";
inline constexpr const char* LEVEL_END_SCREEN = "Level_end_screen";
inline constexpr const char* LEVEL_START = "Level_Start";
inline constexpr const char* OPENED_SETTINGS = "open_settings";
// The string of LEADERBOARD_CLICKED is a prefix of this one, so a filter by prefix on
// leaderboards_open counts this event too; match whole names. Ad_Rewarded and Ad_Rewarded_Offered
// are such a pair as well.
inline constexpr const char* LEADERBOARD_CLICKED_FROM_INFINITE = "leaderboards_open_from_infinite";
inline constexpr const char* LEADERBOARD_CLICKED = "leaderboards_open";
inline constexpr const char* ACHIEVEMENT_CLICKED = "achievements_open";
inline constexpr const char* SOUND_CLICKED = "sound_click";
inline constexpr const char* SFX_CLICKED = "effects_click";
inline constexpr const char* HAPTICS_CLICKED = "haptic_click";
inline constexpr const char* TRY_SHOW_AD = "tryShowAD";
inline constexpr const char* TRY_SHOWRATING_MSG = "tryShowRatingMsg";
inline constexpr const char* TRY_SHOW_CROSS_PROMO = "tryShowCrossPromo";
inline constexpr const char* INTERSTITIAL_AD_Event = "Ad_Intersticial";
inline constexpr const char* REWARDED_AD_OFFERED = "Ad_Rewarded_Offered";
inline constexpr const char* REWARDED_AD_EVENT = "Ad_Rewarded";
inline constexpr const char* CUSTOM_AD_IMPRESSION = "custom_ad_impression";
inline constexpr const char* NOTIFICATION_CLICKED = "Push_Notification";

} // namespace Analytics::Events

namespace Analytics::Parameters {

inline constexpr const char* LEVEL_NUMBER = "level_number";
inline constexpr const char* STORY_NUMBER = "story_number";
inline constexpr const char* OVERLOAD_POWER_UP_USED = "Overload_Power_up_used";
inline constexpr const char* COMPASS_POWER_UP_USED = "Compass_Power_up_used";
inline constexpr const char* FIREFLIES_COLLECTED = "Fireflies_collected";
inline constexpr const char* STARS_COLLECTED = "Stars_collected";
// This string and the one for POLAROID_INDEX both say Collectable, though the constants say
// collectible and polaroid.
inline constexpr const char* UNLOCK_COLLECTIBLE_BUTTON_CLICKED = "Collectable_reward_clicked";
inline constexpr const char* POLAROID_INDEX = "Collectable_index";
inline constexpr const char* FIREFLIES_COLLECTED_REWARDED_AD = "Fireflies_collected_rewarded_ad";
inline constexpr const char* CURRENCY_COINS = "currency_coins";
inline constexpr const char* STATUS = "status";
inline constexpr const char* TYPE = "type";
inline constexpr const char* REASON = "reason";
inline constexpr const char* REWARD = "reward";
inline constexpr const char* AD_PLATFORM = "ad_platform";
inline constexpr const char* AD_SOURCE = "ad_source";
inline constexpr const char* AD_UNIT_NAME = "ad_unit_name";
// This key and AD_CURRENCY carry no ad_ prefix, unlike the ad keys around them, so nothing in the
// text itself ties them to ads.
inline constexpr const char* AD_VALUE = "value";
inline constexpr const char* AD_CURRENCY = "currency";
inline constexpr const char* AD_FORMAT = "ad_format";
inline constexpr const char* AD_FREE_LEVEL_CHECK = "ad_free_level_check";
inline constexpr const char* AD_READY = "ad_ready";
inline constexpr const char* AD_LOGS = "ad_logs";
inline constexpr const char* NEVER_SHOW_AGAIN = "neverShowAgain";
inline constexpr const char* RATING = "rating";
inline constexpr const char* NOTIFICATION_ID = "id";
inline constexpr const char* NOTIFICATION_TITLE = "notificationTitle";
inline constexpr const char* SOUND_MODE = "sound_mode";
inline constexpr const char* IS_ONLINE = "IsOnline";
inline constexpr const char* SHOWN = "shown";
inline constexpr const char* SHOW_AT_CHECK = "show_at_check";
inline constexpr const char* WATCH = "watch";
inline constexpr const char* FTUE_CHECK = "ftue_check";
inline constexpr const char* ENABLED = "enabled";
inline constexpr const char* ACCEPTED = "accepted";
inline constexpr const char* CLICKED = "clicked";
inline constexpr const char* NUMBER_OF_TAPS = "no_of_taps";
inline constexpr const char* DATE = "date";
inline constexpr const char* TIME = "time";

} // namespace Analytics::Parameters

class LogID {
    // The id takes the place of {0}, so "Ads" becomes "[Ads]:". No space follows the colon, so
    // text joined straight to a tag has to bring its own.
    static constexpr std::string_view Format = "[{0}]:";

public:
    static std::string FormatID(std::string_view id) { return fmt::format(Format, id); }

    // The tags are initialized at run time, in the order written. FormatID needs nothing but
    // Format, which is constexpr and so ready before them, and a new tag can therefore go anywhere
    // in the list.
    static inline const std::string Ads = FormatID("Ads");
    static inline const std::string Analytics = FormatID("Analytics");
    static inline const std::string RemoteConfig = FormatID("RemoteConfig");
    static inline const std::string Social = FormatID("Social");
    static inline const std::string CloudSave = FormatID("CloudSave");
    static inline const std::string SaveSystem = FormatID("SaveSystem");
    static inline const std::string ReviewUs = FormatID("ReviewUs");
    static inline const std::string Notification = FormatID("Notification");
};

} // namespace PorthavenGames::SDK::ConstantsClass
