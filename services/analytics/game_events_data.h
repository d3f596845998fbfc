/*
 * Holds plain values that callers fill in and the facade passes by reference to the back-ends,
 * with inheritance sharing the fields, so code written for a base type also takes the derived
 * ones.
 */
#pragma once
// What the analytics facade is told about ads, levels and notifications.

#include <string>
#include <variant>

namespace PorthavenFramework::Core::Utils::GameEventsData {

struct AdEventData {
    std::string AdSdkName;
    std::string Placement;
};

struct RewardedAdShowEventData : AdEventData {};

struct AdCloseEventData : AdEventData {
    bool IsDisplayed = false;
    /// Seconds on screen.
    float Time = 0;
    // The default path in NumbersBase sends this for a displayed ad too, as 0 unless set, while
    // GameAnalyticsNumbers sends it only for an ad that was not displayed.
    int ErrorCode = 0;
};

struct RewardedAdCloseEventData : AdCloseEventData {
    bool IsCompletedAd = false;
};

struct AdRevenuePaidEventData {
    std::string ADPlatform;
    std::string ADSource;
    std::string ADUnitId;
    std::string Placement;
    std::string ADFormat;
    double Amount = 0;
    std::string Currency;
};

struct ProgressionEventData {
    std::string StoryId;
    std::string LevelId;
};

// Adds no field: the type itself is what marks a start in AnyProgression.
struct ProgressionStartEventData : ProgressionEventData {};

struct ProgressionCompleteEventData : ProgressionEventData {
    int Score = 0;
    float LevelTime = 0;
};

struct ProgressionFailEventData : ProgressionEventData {
    float LevelTime = 0;
};

using AnyProgression = std::variant<ProgressionStartEventData, ProgressionCompleteEventData, ProgressionFailEventData>;

struct PushNotificationEventData {
    std::string Id;
    bool IsLocal = false;
    std::string NotificationClickTime;
};

} // namespace PorthavenFramework::Core::Utils::GameEventsData
