/*
 * Runs the fetch of the remote values and hands them out as text or numbers. Awake sets up the
 * service, Start begins the fetch, and FetchComplete tells the listeners. On success, OnFetch
 * makes the subscribed configurations pull their texts through the getters here, within the raise
 * itself.
 */
#include "flow/config/remote_config_controller.h"

#include "flow/data/persistent_data.h"
#include "framework/core/local_time.h"
#include "platform/storage/files.h"

#include <charconv>

using namespace std::chrono_literals;
using Platform::FetchFailure;
using Platform::FetchStatus;
using Platform::FetchTask;
using Platform::RemoteConfig;

namespace {

constexpr Platform::FetchSettings DEBUG_SETTINGS{.Timeout = 0ms, .MinimumInterval = 5000ms};

std::string_view Describe(FetchTask task) {
    switch (task) {
    case FetchTask::Canceled:
        return "Fetch canceled.";
    case FetchTask::Faulted:
        return "Fetch encountered an error.";
    case FetchTask::Completed:
        break;
    }
    return "Fetch completed successfully!";
}

std::string Describe(const Platform::FetchInfo& info) {
    if (info.Status == FetchStatus::Pending) {
        return "Latest Fetch call still pending.";
    }
    if (info.Status == FetchStatus::Success) {
        return fmt::format("Remote data loaded and ready (last fetch time {0}).",
                           FormatLocalTime(ToLocalTime(info.FetchTime)));
    }
    // The end of the throttling is read only here, after the pending and successful states have
    // been ruled out.
    if (info.Failure == FetchFailure::Throttled) {
        return "Fetch throttled until " + FormatLocalTime(ToLocalTime(info.ThrottledEndTime));
    }
    return "Fetch failed for unknown reason";
}

} // namespace

void RemoteConfigController::Awake() {
    Log::Info("<RemoteConfigController> Awake");
    SceneSingletonBase::Awake();
    RemoteConfig& service = RemoteConfig::Current();
    if (IsDebug) {
        service.Settings = DEBUG_SETTINGS;
    }
    service.Defaults = {
        {RATING_DATA_CONFIGS, ""},
        {INTERSTITIAL_DATA_CONFIGS, ""},
        {NOTIFICATIONS_DATA_CONFIG, ""},
        {LIVE_EVENT_CONFIG, ""},
    };
}

void RemoteConfigController::Start() {
    RemoteConfig::Current().FetchAndActivate(Bind(this, &RemoteConfigController::FetchComplete));
}

void RemoteConfigController::FetchComplete(FetchTask task) {
    const Platform::FetchInfo info = RemoteConfig::Current().Info();
    Log::Info(Describe(task));
    Log::Info(Describe(info));
    // The service's own status decides, not the task, which only goes into the log. A task that
    // completed without a successful status therefore raises no OnFetch.
    if (info.Status == FetchStatus::Success) {
        OnFetch.Raise();
    }
    // Set after OnFetch and before FirebaseInitialized: a handler of the first still sees false,
    // while a handler of the second sees true and finds the configurations already updated.
    Initialized = true;
    FirebaseInitialized.Raise();
}

std::optional<std::string> RemoteConfigController::GetValueString(std::string_view key) const {
    Log::Info("remote getting {0}", key);
    std::string text = RemoteConfig::Current().GetText(key);
    // The value came from outside: the log says how much, not what.
    Log::Info("remote got: {0} bytes, {1}", text.size(), Platform::Digest(text));
    // The text is moved out here, so the size and digest have to be logged before this line.
    return text.empty() ? std::nullopt : std::optional(std::move(text));
}

double RemoteConfigController::GetValueDouble(std::string_view key) const {
    Log::Info("remote getting {0}", key);
    return RemoteConfig::Current().GetDouble(key);
}

int RemoteConfigController::GetValueInt(std::string_view key) const {
    Log::Info("remote getting {0}", key);
    const std::string text = RemoteConfig::Current().GetText(key);
    const char* end = text.data() + text.size();
    int number = 0;
    // The whole text must be a number: "12" gives 12, but "12a", "3.5" and " 7" stop before the
    // end and give 0. A number too large for an int is read to its end yet leaves the variable at
    // its initial 0.
    return std::from_chars(text.data(), end, number).ptr == end ? number : 0;
}

RemoteConfigController& BuildRemoteConfig(Object& parent) {
    // Called for its effect, not its result: loading the assets subscribes the remote ones to
    // OnFetch before the controller exists.
    Orvane::Utils::PersistentData::Configs();
    return parent.Child("Remote Config").Add<RemoteConfigController>();
}
