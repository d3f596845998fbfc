#pragma once
// The whisper over an infinite level: it drifts along a curved path for a few seconds, and a tap sends it to the
// excerpt box, which shows an excerpt of the message that was not yet found.

#include "framework/core/scene_singleton.h"
#include "story/live_events/whisper_model.h"

namespace Orvane::LiveEvents {

class WhisperController : public SceneSingleton<WhisperController> {
public:
    /// From when the scene starts.
    std::unique_ptr<WhisperModel> Model;
    /// After each whisper caught.
    Event<> OnCollected;

    /// A touch began over the whisper.
    void OnClick();
    /// Calls off the wait for the next whisper.
    void StopWhisperSpawnCoroutine();
    /// For the debug menu.
    void CollectNeededWhispers();
    void InstaSpawn();

private:
    void Start() override;
};

} // namespace Orvane::LiveEvents

using Orvane::LiveEvents::WhisperController;
