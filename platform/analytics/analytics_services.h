#pragma once
// The three services that are told how the game is played. Each keeps a journal, and nothing leaves the machine.
// Tokens and secrets are kept out of the journals. Answers come on the main thread, in a later frame.

#include "platform/ads/ad_mediation.h"
#include "platform/analytics/journal.h"
#include "platform/frame_queue.h"
#include "platform/service.h"

#include <array>

namespace Platform {

/// Tells which campaign a player came from. It takes only events that were registered with it, by their tokens.
class Attribution : public Service<Attribution> {
public:
    struct Configuration {
        std::string AppToken;
        std::string Environment;
        std::array<std::int64_t, 5> AppSecret{};
        std::string ExternalDeviceId;
        bool Verbose = false;
    };
    struct Revenue {
        double Amount = 0;
        std::string Currency;
    };
    struct TrackedEvent {
        std::string Name;
        std::string Token;
        /// Texts only.
        Parameters CallbackParameters;
        std::optional<Revenue> Earned;
    };

    virtual void Start(const Configuration& configuration);
    virtual void Track(const TrackedEvent& event);
    virtual void SetPaused(bool paused);
    /// A desktop has none, so the answer is empty.
    virtual void RequestAdvertisingId(std::function<void(const std::string&)> answer);
    virtual std::string DeviceId() const { return m_DeviceId; }

    /// With the link that the install came from.
    Event<const std::string&> OnDeferredDeepLink;
    Journal Received{"attribution"};

private:
    std::string m_DeviceId;
    FrameQueue m_Answers;
};

/// Knows about levels and ads, and has an event of its own for each.
class PlayMetrics : public Service<PlayMetrics> {
public:
    enum class Progression { Start, Complete, Fail };
    enum class AdAction { Clicked, Show, FailedShow };
    enum class AdType { RewardedVideo, Interstitial, Banner };

    virtual void Initialize();
    /// From now on it hears of every paid impression from the ad service itself.
    virtual void SubscribeToImpressions();
    virtual void DesignEvent(const std::string& id, const Parameters& fields);
    virtual void ProgressionEvent(Progression status, const std::string& first, const std::string& second,
                                  std::optional<int> score, const Parameters& fields);
    virtual void AdEvent(AdAction action, AdType type, const std::string& sdkName, const std::string& placement,
                         std::optional<int> seconds, const Parameters& fields);

    Journal Received{"play-metrics"};
};

/// Takes any event by name, once its dependencies are there, and hands out the token for push messages.
class AppEvents : public Service<AppEvents> {
public:
    virtual void CheckDependencies(std::function<void(bool available)> answer);
    /// Doubles and texts only.
    virtual void LogEvent(const std::string& name, const Parameters& parameters);
    /// No push messages reach a desktop, so the answer is none.
    virtual void RequestMessagingToken(std::function<void(const std::optional<std::string>&)> answer);

    Journal Received{"app-events"};

private:
    FrameQueue m_Answers;
};

/// Made at random on first use and kept in the data folder. It says nothing about the machine.
std::string DeviceUniqueIdentifier();

} // namespace Platform
