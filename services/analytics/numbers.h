/*
 * Gives game code one static interface, so callers need no object and no knowledge of which
 * services are behind it. Init must come first: it fills numbersServices, the list that every send
 * goes through. Level, ad start, ad end and impression operations pass their data whole, and the
 * others end in SendDesignEvent. The shared state is that list and the isInit flag, both held per
 * run, and the event that listeners attach to.
 */
#pragma once
// The analytics facade: it names events, adds what they all carry, and hands each to every back-end in turn.
// A back-end gets nothing from before it joined. Main thread only.

#include "services/analytics/numbers_base.h"

namespace PorthavenFramework::Numbers {

class Numbers {
public:
    static constexpr const char* ModuleName = "Numbers";
    static constexpr const char* Version = "1.0.0";

    // AdjustNumbers matches these strings exactly, case included, against the names in its
    // settings, so changing one here without the settings stops that event there.
    static constexpr const char* LevelStartEvent = "Level_Start";
    static constexpr const char* LevelCompleteEvent = "Levels_Completed";
    static constexpr const char* LevelFailEvent = "level_fail";
    // One key serves both the start and the end of an ad; the default path in NumbersBase tells
    // them apart by is_show.
    static constexpr const char* InterstitialAdEvent = "ad_interstitial";
    static constexpr const char* BannerAdEvent = "ad_banner";
    static constexpr const char* RewardedAdOfferedEvent = "ad_rewarded_offered";
    static constexpr const char* RewardedAdEvent = "ad_rewarded";
    static constexpr const char* AdImpressionEvent = "ad_impression";
    static constexpr const char* PushNotificationClickedEvent = "Push_Notification";
    static constexpr const char* RatingScreenEvent = "rating_screen";
    static constexpr const char* SettingsOpenEvent = "open_settings";
    static constexpr const char* LeaderboardsOpenEvent = "leaderboards_open";
    static constexpr const char* AchievementsOpenEvent = "achievements_open";
    static constexpr const char* MusicClickEvent = "sound_click";
    static constexpr const char* EffectsClickEvent = "effects_click";
    static constexpr const char* HapticClickEvent = "haptic_click";
    static constexpr const char* CrossPromoScreenEvent = "cross_promo_screen";

    // Later calls return at once while isInit is true, so the settings of the first call are the
    // ones that count.
    static void Init(const Settings::NumbersSettings& numbersSettings);
    /// The third back-end has joined.
    static inline Event<> OnFirebaseCependenciesFixed;

    // Any key is accepted; AdjustNumbers drops one that its settings do not list, while the other
    // two pass it on.
    static void SendDesignEvent(const std::string& key, const Parameters& data = {});

    static void SendLevelStartEvent(const ProgressionStartEventData& data, const Parameters& extra = {});
    static void SendLevelCompletedEvent(const ProgressionCompleteEventData& data, const Parameters& extra = {});
    static void SendLevelFailedEvent(const ProgressionFailEventData& data, const Parameters& extra = {});
    // Open to a caller's own key, but GameAnalyticsNumbers takes the status from the type held in
    // data and only logs the key.
    static void SendProgressionEvent(const std::string& key, const AnyProgression& data, const Parameters& extra = {});

    static void SendAdInterstitialStartEvent(const AdEventData& data, const Parameters& extra = {});
    static void SendAdBannerStartEvent(const AdEventData& data, const Parameters& extra = {});
    static void SendAdRewardedStartEvent(const RewardedAdShowEventData& data, const Parameters& extra = {});
    static void SendAdInterstitialEndEvent(const AdCloseEventData& data, const Parameters& extra = {});
    static void SendAdRewardedEndEvent(const RewardedAdCloseEventData& data, const Parameters& extra = {});
    static void SendAdRewardedOfferedEvent(const std::string& placementName, const Parameters& extra = {});
    static void SendAdImpressionEvent(const AdRevenuePaidEventData& data, const Parameters& extra = {});

    static void SendPushNotificationClickedEvent(const PushNotificationEventData& data, const Parameters& extra = {});
    static void SendRatingScreenShowEvent(int levelId, const Parameters& extra = {});
    static void SendRatingScreenResponseEvent(int rating, int levelId, const Parameters& extra = {});
    static void SendCrossPromoShowEvent(const std::string& crossPromoId, int levelId, const Parameters& extra = {});
    static void SendCrossPromoResponseEvent(const std::string& crossPromoId, int levelId, bool isClicked,
                                            const Parameters& extra = {});

    static void SendSettingsOpenEvent() { SendDesignEvent(SettingsOpenEvent); }
    static void SendLeaderboardsOpenEvent() { SendDesignEvent(LeaderboardsOpenEvent); }
    static void SendAchievementsOpenEvent() { SendDesignEvent(AchievementsOpenEvent); }
    static void SendMusicClickEvent(bool isEnabled) { SendSwitch(MusicClickEvent, isEnabled); }
    static void SendEffectsClickEvent(bool isEnabled) { SendSwitch(EffectsClickEvent, isEnabled); }
    static void SendHapticClickEvent(bool isEnabled) { SendSwitch(HapticClickEvent, isEnabled); }

private:
    // This template and SendToAll are defined in numbers.cpp, so use them only there; an inline
    // method here that called them would not link from other files.
    template <class Backend>
    static void Join(std::string name);
    template <class Operation, class... Args>
    static void SendToAll(Operation operation, const Args&... args);
    static void SendSwitch(const std::string& key, bool isEnabled);

    // Entries are added by Join and not removed; SendToAll skips one that tests as empty.
    static inline PerRun<std::vector<Ref<NumbersBase>>> numbersServices;
    static inline PerRun<bool> isInit;
};

} // namespace PorthavenFramework::Numbers
