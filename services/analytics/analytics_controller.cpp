/*
 * Turns what happens in the game into calls on Numbers, and starts both Numbers and the ad
 * wrapper. Awake keeps one instance; Start, on that instance only, subscribes to the dependency
 * event, initialises Numbers and then Velmar. Ad revenue comes back from the ad service through
 * SendRevenuePaidEvent. The Log methods hold no state: they send at once, with the event's own
 * fields first and any extra parameters by key after them.
 */
#include "services/analytics/analytics_controller.h"

#include "flow/data/persistent_data.h"
#include "framework/core/constants_class.h"
#include "framework/utils/converter.h"
#include "platform/analytics/analytics_services.h"
#include "platform/device/locale.h"
#include "services/ads/velmar.h"
#include "services/analytics/numbers.h"

using namespace PorthavenFramework::Core::Utils::GameEventsData;
using PorthavenFramework::Numbers::Numbers;

namespace {

namespace Events = PorthavenGames::SDK::ConstantsClass::Analytics::Events;
namespace Keys = PorthavenGames::SDK::ConstantsClass::Analytics::Parameters;

constexpr const char* AD_SDK_NAME = "AppLovin";
constexpr const char* AD_CURRENCY = "USD";
constexpr auto Word = UtilityClass::ConvertToString;

std::string Today() {
    // The text takes the short form of the current locale, so the same day can be written
    // differently on two devices.
    return Platform::Locale::Current().ShortDate(Clock::Wall());
}

} // namespace

void AnalyticsController::Awake() {
    // The first instance to wake stays; a later one destroys its own object and leaves Instance
    // alone.
    if (Instance) {
        Owner().Destroy();
    } else {
        Instance = this;
    }
}

void AnalyticsController::Start() {
    // A duplicate stops here, so Numbers and Velmar are not set up twice even if its Start runs
    // before the object is gone.
    if (Instance.Get() != this) {
        return;
    }
    Log::Info("[FCM] Starting analytics");
    // Added before Numbers::Init, so an event raised during that call is heard.
    Numbers::OnFirebaseCependenciesFixed.Add(this, [this] {
        Log::Info("[FCM] Initializing FCM before");
        InitializeFCM();
        Log::Info("[FCM] Initializing FCM after");
    });
    Numbers::Init(numbersSettings);
    // Comes after Numbers, because ad revenue is reported through it.
    Kitlet::Velmar::Velmar::Init();
}

void AnalyticsController::InitializeFCM() {
    StartRoutine(GetTokenAsync());
}

Routine AnalyticsController::GetTokenAsync() {
    Log::Info("[FCM] GET TOKEN ASYNC start");
    // Empty while waiting, false for an answer without a token, true for one with a token. It is
    // shared, so the callback still has somewhere to write if the routine has been stopped first.
    // The token itself is neither kept nor logged.
    const auto arrived = std::make_shared<std::optional<bool>>();
    Platform::AppEvents::Current().RequestMessagingToken(
        [arrived](const std::optional<std::string>& token) { *arrived = token.has_value(); });
    // Looks once a frame with no time limit, so the routine stays here until the callback comes.
    while (!arrived->has_value()) {
        co_await EndOfFrame();
    }
    if (**arrived) {
        Log::Info("[FCM] GET TOKEN ASYNC the token has arrived");
    }
}

void AnalyticsController::LogLevelStart(const std::string& storyNumber, int levelNumber) {
    // The level goes as text here, 7 as "7", while LogLevelEndScreen passes LevelID as it is.
    Numbers::SendLevelStartEvent({{storyNumber, std::to_string(levelNumber)}});
}

void AnalyticsController::LogLevelCompleted(const LevelEndInfo& levelInfo) {
    Numbers::SendLevelCompletedEvent(
        {{levelInfo.StoryID, std::to_string(levelInfo.LevelID)}, 0, levelInfo.Time},
        {{Keys::OVERLOAD_POWER_UP_USED, levelInfo.OverloadPowerupUsed},
         {Keys::COMPASS_POWER_UP_USED, levelInfo.CompassPowerupUsed},
         {Keys::FIREFLIES_COLLECTED, levelInfo.FirefliesCollected},
         {Keys::STARS_COLLECTED, levelInfo.StarsCollected},
         {Keys::UNLOCK_COLLECTIBLE_BUTTON_CLICKED, levelInfo.UnlockCollectibleButtonClicked},
         {Keys::POLAROID_INDEX, levelInfo.PolaroidIndex}});
}

void AnalyticsController::LogLevelEndScreen(const LevelEndInfo& levelInfo) {
    // The button flag goes through Word here but unconverted in LogLevelCompleted, so whoever
    // reads that key must allow for both forms.
    Numbers::SendDesignEvent(Events::LEVEL_END_SCREEN,
                             {{Keys::STORY_NUMBER, levelInfo.StoryID},
                              {Keys::LEVEL_NUMBER, levelInfo.LevelID},
                              {Keys::UNLOCK_COLLECTIBLE_BUTTON_CLICKED, Word(levelInfo.UnlockCollectibleButtonClicked)},
                              {Keys::POLAROID_INDEX, levelInfo.PolaroidIndex}});
}

void AnalyticsController::LogDialogueSkip(int level, bool clicked) {
    Numbers::SendDesignEvent(Events::DIALOGUE_SKIP, {{Keys::LEVEL_NUMBER, level}, {Keys::CLICKED, Word(clicked)}});
}

void AnalyticsController::LogDialogueClose(int level, int taps, float time) {
    Numbers::SendDesignEvent(Events::DIALOGUE_CLOSE,
                             {{Keys::LEVEL_NUMBER, level}, {Keys::NUMBER_OF_TAPS, taps}, {Keys::TIME, time}});
}

void AnalyticsController::LogPrivacyPolicyAccept(bool accepted) {
    // A refusal is sent too, with the accepted value false.
    Numbers::SendDesignEvent(Events::PRIVACY_POLICY_ACCEPTED, {{Keys::ACCEPTED, accepted}, {Keys::DATE, Today()}});
}

void AnalyticsController::LogTryShowRateUs(bool enabled, int level, const std::string& showAtCheck, bool shown) {
    // Sent whatever the value of shown, so a try that put nothing on screen is reported together
    // with its checks.
    Numbers::SendDesignEvent(Events::TRY_SHOWRATING_MSG, {{Keys::DATE, Today()},
                                                          {Keys::ENABLED, enabled},
                                                          {Keys::SHOW_AT_CHECK, showAtCheck},
                                                          {Keys::SHOWN, shown},
                                                          {Keys::LEVEL_NUMBER, level}});
}

void AnalyticsController::LogRateUsShown(bool accepted, bool neverShowAgain, int level, int rating) {
    // The rating goes before the level here, the reverse of the parameter order. Both are ints, so
    // the compiler would not catch a swap.
    Numbers::SendRatingScreenResponseEvent(
        rating, level, {{Keys::DATE, Today()}, {Keys::ACCEPTED, accepted}, {Keys::NEVER_SHOW_AGAIN, neverShowAgain}});
}

void AnalyticsController::LogOpenedSettings() {
    Numbers::SendSettingsOpenEvent();
}

void AnalyticsController::LogOpenedLeaderboard() {
    Numbers::SendDesignEvent(Events::LEADERBOARD_CLICKED);
}

void AnalyticsController::LogOpenedLeaderboardFromInfinite() {
    // A separate event, so these openings are not counted under LEADERBOARD_CLICKED.
    Numbers::SendDesignEvent(Events::LEADERBOARD_CLICKED_FROM_INFINITE);
}

void AnalyticsController::LogOpenedAchievements() {
    Numbers::SendDesignEvent(Events::ACHIEVEMENT_CLICKED);
}

void AnalyticsController::LogToggleSound(std::string_view, bool status) {
    // The first argument is ignored; only the new status is sent.
    Numbers::SendMusicClickEvent(status);
}

void AnalyticsController::LogToggleEffects(bool status) {
    Numbers::SendEffectsClickEvent(status);
}

void AnalyticsController::LogToggleHaptics(bool status) {
    Numbers::SendHapticClickEvent(status);
}

void AnalyticsController::LogNotificatiionClicked(const std::string& id, const std::string& text) {
    Numbers::SendPushNotificationClickedEvent({id, true, Today()}, {{Keys::NOTIFICATION_TITLE, text}});
}

void AnalyticsController::LogRewardedAdOffered(const RewardedAdInfo& rewardedAdInfo) {
    // An offer is reported with Amount, whereas LogRewardedAdEnd sends Reward.
    Numbers::SendAdRewardedOfferedEvent(rewardedAdInfo.RewardedAdType, {{Keys::CURRENCY_COINS, rewardedAdInfo.Amount}});
}

void AnalyticsController::LogTryShowAd(bool isOnline, bool ftueCheck, bool adFreeLevelCheck, bool adReady, bool shown,
                                       const std::string& log) {
    // Each check has its own key, so a report can tell which of them held an ad back.
    Numbers::SendDesignEvent(Events::TRY_SHOW_AD, {{Keys::IS_ONLINE, isOnline},
                                                   {Keys::FTUE_CHECK, ftueCheck},
                                                   {Keys::AD_FREE_LEVEL_CHECK, adFreeLevelCheck},
                                                   {Keys::AD_READY, adReady},
                                                   {Keys::SHOWN, shown},
                                                   {Keys::AD_LOGS, log}});
}

void AnalyticsController::LogIntersitialStart(const std::string& placement) {
    Numbers::SendAdInterstitialStartEvent({AD_SDK_NAME, placement}, {{Keys::STATUS, "start"}});
}

void AnalyticsController::LogIntersitialEnded(const std::string& placement, float time, bool displayed) {
    Numbers::SendAdInterstitialEndEvent({{AD_SDK_NAME, placement}, displayed, time, 0}, {{Keys::STATUS, "end"}});
}

void AnalyticsController::LogRewardedAdStart(const RewardedAdInfo& rewardedAdInfo) {
    // RewardedAdType fills the field in which interstitials give their placement.
    Numbers::SendAdRewardedStartEvent({{AD_SDK_NAME, rewardedAdInfo.RewardedAdType}}, {{Keys::STATUS, "start"}});
}

void AnalyticsController::LogRewardedAdEnd(const RewardedAdInfo& rewardedAdInfo, bool displayed) {
    // The displayed flag and WatchedCompletely are separate answers: an ad closed early has the
    // first true and the second false. Reward is sent as it stands in the info whatever those two
    // say, so a total of rewards granted has to look at WatchedCompletely as well.
    const AdCloseEventData close{{AD_SDK_NAME, rewardedAdInfo.RewardedAdType}, displayed, rewardedAdInfo.Time, 0};
    Numbers::SendAdRewardedEndEvent({close, rewardedAdInfo.WatchedCompletely},
                                    {{Keys::STATUS, "end"}, {Keys::REWARD, rewardedAdInfo.Reward}});
}

void AnalyticsController::SendRevenuePaidEvent(const std::string& adUnitId, const Platform::AdInfo& impressionData) {
    // This is the level current when the report is handled, which need not be the one where the ad
    // began. CurrentLevel is dereferenced at once, so it has to be set by then.
    const LevelID& level = *PersistentData::CurrentLevel;
    // ADPlatform is a constant, while ADSource names the network given with the impression.
    // Revenue is passed on unconverted under a fixed currency, so amounts in another currency
    // would need a change here.
    Numbers::SendAdImpressionEvent({.ADPlatform = AD_SDK_NAME,
                                    .ADSource = impressionData.NetworkName,
                                    .ADUnitId = adUnitId,
                                    .Placement = impressionData.Placement,
                                    .ADFormat = impressionData.AdFormat,
                                    .Amount = impressionData.Revenue,
                                    .Currency = AD_CURRENCY},
                                   {{Keys::STORY_NUMBER, level.Pack}, {Keys::LEVEL_NUMBER, level.Number}});
}
