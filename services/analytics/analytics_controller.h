#pragma once
// The catalogue of what the game reports: one operation for each event. One lives for the whole run, and starts the
// analytics facade and the ad wrapper.

#include "engine/engine.h"
#include "services/ads/rewarded_ad_info.h"
#include "services/analytics/numbers_settings.h"

namespace Platform {
struct AdInfo;
}

class AnalyticsController final : public Component {
public:
    using RewardedAdInfo = ::RewardedAdInfo;

    struct LevelEndInfo {
        std::string StoryID;
        int LevelID = 0;
        int OverloadPowerupUsed = 0;
        int CompassPowerupUsed = 0;
        int FirefliesCollected = 0;
        int StarsCollected = 0;
        bool UnlockCollectibleButtonClicked = false;
        int PolaroidIndex = 0;
        /// Seconds spent in the level.
        float Time = 0;
    };

    static inline Ref<AnalyticsController> Instance;

    PorthavenFramework::Numbers::Settings::NumbersSettings numbersSettings;

    void LogLevelStart(const std::string& storyNumber, int levelNumber);
    void LogLevelCompleted(const LevelEndInfo& levelInfo);
    void LogLevelEndScreen(const LevelEndInfo& levelInfo);
    void LogDialogueSkip(int level, bool clicked);
    void LogDialogueClose(int level, int taps, float time);
    void LogPrivacyPolicyAccept(bool accepted);
    void LogTryShowRateUs(bool enabled, int level, const std::string& showAtCheck, bool shown);
    void LogRateUsShown(bool accepted, bool neverShowAgain, int level, int rating);

    void LogOpenedSettings();
    void LogOpenedLeaderboard();
    void LogOpenedLeaderboardFromInfinite();
    void LogOpenedAchievements();
    /// The event does not say which switch it was.
    void LogToggleSound(std::string_view soundMode, bool status);
    void LogToggleEffects(bool status);
    void LogToggleHaptics(bool status);
    void LogNotificatiionClicked(const std::string& id, const std::string& text);

    void LogRewardedAdOffered(const RewardedAdInfo& rewardedAdInfo);
    void LogTryShowAd(bool isOnline, bool ftueCheck, bool adFreeLevelCheck, bool adReady, bool shown,
                      const std::string& log);
    void LogIntersitialStart(const std::string& placement);
    /// `displayed` is false for an ad that was handed over and never appeared.
    void LogIntersitialEnded(const std::string& placement, float time, bool displayed = true);
    void LogRewardedAdStart(const RewardedAdInfo& rewardedAdInfo);
    void LogRewardedAdEnd(const RewardedAdInfo& rewardedAdInfo, bool displayed = true);
    void SendRevenuePaidEvent(const std::string& adUnitId, const Platform::AdInfo& impressionData);

    /// Asks for the push-messaging token, which is neither kept nor logged.
    void InitializeFCM();

private:
    void Awake() override;
    void Start() override;

    Routine GetTokenAsync();
};
