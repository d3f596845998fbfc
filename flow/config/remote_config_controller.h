#pragma once
// Fetches the remote values once, when its scene starts. Nothing waits for them.

#include "engine/engine.h"
#include "framework/core/scene_singleton.h"
#include "platform/network/remote_config.h"

class RemoteConfigController : public SceneSingleton<RemoteConfigController> {
public:
    static constexpr const char* RATING_DATA_CONFIGS = "RatingDataConfigs";
    static constexpr const char* INTERSTITIAL_DATA_CONFIGS = "AdsDataConfigs";
    static constexpr const char* NOTIFICATIONS_DATA_CONFIG = "NotificationsDataConfig";
    static constexpr const char* LIVE_EVENT_CONFIG = "LiveEventConfig";
    static constexpr const char* WHISPER_CONTROLLER_CONFIG = "WhisperControllerConfig";

    /// The values have arrived. Never raised after a failure.
    static inline Event<> OnFetch;
    /// The fetch has ended, however it went.
    Event<> FirebaseInitialized;
    bool Initialized = false;
    bool IsDebug = false;

    /// None when the text is empty.
    std::optional<std::string> GetValueString(std::string_view key) const;
    /// These two give 0 when the text is not such a number.
    double GetValueDouble(std::string_view key) const;
    int GetValueInt(std::string_view key) const;

    std::optional<std::string> RatingDataConfigs() const { return GetValueString(RATING_DATA_CONFIGS); }
    std::optional<std::string> InterstitialDataConfig() const { return GetValueString(INTERSTITIAL_DATA_CONFIGS); }
    std::optional<std::string> NotificationsDataConfig() const { return GetValueString(NOTIFICATIONS_DATA_CONFIG); }
    std::optional<std::string> LiveEventConfig() const { return GetValueString(LIVE_EVENT_CONFIG); }
    std::optional<std::string> WhisperControllerConfig() const { return GetValueString(WHISPER_CONTROLLER_CONFIG); }

private:
    void Awake() override;
    void Start() override;
    void FetchComplete(Platform::FetchTask task);
};

/// Places the controller, and loads every configuration first: a desktop's fetch can end within a frame, and the assets
/// must take their values before anything else hears of it.
RemoteConfigController& BuildRemoteConfig(Object& parent);
