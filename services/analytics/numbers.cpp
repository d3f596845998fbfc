/*
 * Turns each call into a key, a data value and a parameter list, and passes them to the joined
 * back-ends through a pointer to a virtual NumbersBase method, so each one runs its own override
 * or the default. Level, ad start, ad end and impression events go out as typed data; offers,
 * notifications, ratings, cross promotion and switches are flattened here into design events. Init
 * fills the list that SendToAll walks, so an event sent before it reaches nobody.
 */
#include "services/analytics/numbers.h"

#include "framework/utils/converter.h"
#include "platform/network/reachability.h"
#include "services/analytics/numbers_backends.h"

namespace PorthavenFramework::Numbers {
namespace {

// Flags that the facade adds itself go through this one conversion, whereas those added in
// NumbersBase stay bool until a back-end turns them into text.
constexpr auto Word = UtilityClass::ConvertToString;

// Read at the moment of sending, so the start and the end of one ad can carry different values.
Parameters Connectivity() {
    return {{"is_online", Word(Platform::Reachability::Current().IsOnline())}};
}

} // namespace

template <class Backend>
void Numbers::Join(std::string name) {
    numbersServices->emplace_back(Scenes::Persistent().Child(std::move(name)).Add<Backend>());
}

// The operation must not lead back to Join: growing the vector would invalidate the loop that is
// walking it.
template <class Operation, class... Args>
void Numbers::SendToAll(Operation operation, const Args&... args) {
    for (NumbersBase* service : *numbersServices) {
        if (service) {
            (service->*operation)(args...);
        }
    }
}

void Numbers::Init(const Settings::NumbersSettings& numbersSettings) {
    // The flag is set before any work, so a second call does nothing even if the dependency check
    // failed in the first.
    if (std::exchange(*isInit, true)) {
        return;
    }
    Platform::AppEvents::Current().CheckDependencies([](bool available) {
        // A failed check leaves out this back-end alone; the other two are joined below
        // regardless.
        if (!available) {
            Log::Error("[Numbers]: Firebase dependencies missing");
            return;
        }
        Join<FirebaseAnalytics::FirebaseNumbers>("FirebaseNumbers");
        // Raised after the join, so that an event sent by a listener already reaches this
        // back-end.
        OnFirebaseCependenciesFixed.Raise();
    });
    Join<AdjustAnalytics::AdjustNumbers>("AdjustNumbers");
    Join<GameAnalytics::GameAnalyticsNumbers>("GameAnalyticsNumbers");
    SendToAll(&NumbersBase::Init, numbersSettings);
    Log::Info("[Numbers]: Initialised module.");
}

void Numbers::SendDesignEvent(const std::string& key, const Parameters& data) {
    Log::Info("[Numbers] : Send event - {0}", key);
    SendToAll(&NumbersBase::SendDesignEvent, key, data);
}

void Numbers::SendLevelStartEvent(const ProgressionStartEventData& data, const Parameters& extra) {
    // The type of data picks the variant alternative here, and back-ends tell start, completion
    // and failure apart by that, not by the key.
    SendProgressionEvent(LevelStartEvent, data, extra);
}

void Numbers::SendLevelCompletedEvent(const ProgressionCompleteEventData& data, const Parameters& extra) {
    SendProgressionEvent(LevelCompleteEvent, data, extra);
}

void Numbers::SendLevelFailedEvent(const ProgressionFailEventData& data, const Parameters& extra) {
    SendProgressionEvent(LevelFailEvent, data, extra);
}

void Numbers::SendProgressionEvent(const std::string& key, const AnyProgression& data, const Parameters& extra) {
    SendToAll(&NumbersBase::SendProgressionEvent, key, data, extra);
    Log::Info("[Numbers] : Send event with progression - {0}", key);
}

void Numbers::SendAdInterstitialStartEvent(const AdEventData& data, const Parameters& extra) {
    SendToAll(&NumbersBase::SendAdInterstitialStartEvent, InterstitialAdEvent, data, Joined(extra, Connectivity()));
}

void Numbers::SendAdBannerStartEvent(const AdEventData& data, const Parameters& extra) {
    SendToAll(&NumbersBase::SendAdBannerStartEvent, BannerAdEvent, data, Joined(extra, Connectivity()));
}

void Numbers::SendAdRewardedStartEvent(const RewardedAdShowEventData& data, const Parameters& extra) {
    SendToAll(&NumbersBase::SendAdRewardedStartEvent, RewardedAdEvent, data, Joined(extra, Connectivity()));
}

void Numbers::SendAdInterstitialEndEvent(const AdCloseEventData& data, const Parameters& extra) {
    SendToAll(&NumbersBase::SendAdInterstitialEndEvent, InterstitialAdEvent, data, Joined(extra, Connectivity()));
}

void Numbers::SendAdRewardedEndEvent(const RewardedAdCloseEventData& data, const Parameters& extra) {
    SendToAll(&NumbersBase::SendAdRewardedEndEvent, RewardedAdEvent, data, Joined(extra, Connectivity()));
}

void Numbers::SendAdRewardedOfferedEvent(const std::string& placementName, const Parameters& extra) {
    // The fields go in the order placement, is_online, then the caller's extras.
    SendDesignEvent(RewardedAdOfferedEvent, Joined(Joined({{"placement", placementName}}, Connectivity()), extra));
}

void Numbers::SendAdImpressionEvent(const AdRevenuePaidEventData& data, const Parameters& extra) {
    Log::Info("[Numbers] : Send event with revenue");
    SendToAll(&NumbersBase::SendAdImpressionEvent, AdImpressionEvent, data, extra);
}

void Numbers::SendPushNotificationClickedEvent(const PushNotificationEventData& data, const Parameters& extra) {
    const Parameters set{
        {"id", data.Id}, {"is_local", Word(data.IsLocal)}, {"clicked_time", data.NotificationClickTime}};
    SendDesignEvent(PushNotificationClickedEvent, Joined(set, extra));
}

void Numbers::SendRatingScreenShowEvent(int levelId, const Parameters& extra) {
    SendDesignEvent(RatingScreenEvent, Joined({{"level_id", levelId}, {"is_show", Word(true)}}, extra));
}

void Numbers::SendRatingScreenResponseEvent(int rating, int levelId, const Parameters& extra) {
    // Shares its key with the show event. A rating of 4 on level 12 gives level_id 12, is_show
    // converted from false, and rating 4.
    SendDesignEvent(RatingScreenEvent,
                    Joined({{"level_id", levelId}, {"is_show", Word(false)}, {"rating", rating}}, extra));
}

void Numbers::SendCrossPromoShowEvent(const std::string& crossPromoId, int levelId, const Parameters& extra) {
    SendDesignEvent(CrossPromoScreenEvent,
                    Joined({{"is_show", Word(true)}, {"id", crossPromoId}, {"level_id", levelId}}, extra));
}

void Numbers::SendCrossPromoResponseEvent(const std::string& crossPromoId, int levelId, bool isClicked,
                                          const Parameters& extra) {
    const Parameters set{
        {"is_show", Word(false)}, {"id", crossPromoId}, {"level_id", levelId}, {"is_clicked", Word(isClicked)}};
    SendDesignEvent(CrossPromoScreenEvent, Joined(set, extra));
}

void Numbers::SendSwitch(const std::string& key, bool isEnabled) {
    SendDesignEvent(key, {{"is_enabled", Word(isEnabled)}});
}

} // namespace PorthavenFramework::Numbers
