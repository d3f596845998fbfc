#include "story/live_events/whisper_controller.h"

namespace Orvane::LiveEvents {

void WhisperController::Start() {
    Model = std::make_unique<WhisperModel>();
}

void WhisperController::OnClick() {}
void WhisperController::StopWhisperSpawnCoroutine() {}
void WhisperController::CollectNeededWhispers() {}
void WhisperController::InstaSpawn() {}

} // namespace Orvane::LiveEvents
