#pragma once
// Starts the live event once the remote configuration has come, and offers it once per event with the begin popup, on
// the first tab shown that is not the infinite one, or on any tab when a link asked for the event. Without a remote
// configuration in this run nothing of the event starts here; the whispers still ask the model.

#include "flow/screens/screen_types.h"
#include "framework/core/scene_singleton.h"
#include "story/live_events/live_event_model.h"

namespace Orvane::DeepLink {
enum class DeepLinkTarget;
} // namespace Orvane::DeepLink

namespace Orvane::LiveEvents {

class LiveEventController : public SceneSingleton<LiveEventController> {
public:
    static constexpr std::string_view TAG = "[LiveEventFlow] : ";

    /// From Initialize on.
    std::unique_ptr<LiveEventModel> Model;
    bool RemoteConfigsFetched = false;
    /// The start has run, so the model's answers take in the remote configuration.
    bool Initialized = false;

    /// Once, after the player's save is read.
    void Initialize();
    /// A whisper has reached the excerpt box.
    void Save(int excerptIndex) { Model->Save(excerptIndex); }
    /// The event's introduction, before its first infinite level.
    void OnShowMessageButtonClicked();
    void CollectRandomExcerpts() { Model->CollectRandomExcerpts(); }

    void SetRemoteConfigsFetchedToTrue() { RemoteConfigsFetched = true; }
    bool IsRemoteConfigsFetched() const { return RemoteConfigsFetched; }

private:
    void OnEnable() override;

    void StartEvent();
    void OnMenuNow();
    void OnTabShown(TabType tab);
    void OnDeepLink(DeepLink::DeepLinkTarget target);
    void ShowPopup();
    static void Log(std::string_view message);

    bool showPopupInThisSession = false;
};

} // namespace Orvane::LiveEvents

using Orvane::LiveEvents::LiveEventController;
