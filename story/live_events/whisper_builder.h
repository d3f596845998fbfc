#pragma once

#include "engine/engine.h"

namespace Orvane::LiveEvents {
class WhisperController;
}

/// Adds the whisper's sky, above the board, and the excerpt box, above the HUD, to the board's visuals, which show only
/// with the board, and gives the controller both, with the figure and its flight curves.
void BuildWhispers(Object& visuals, Camera& camera, Orvane::LiveEvents::WhisperController& controller);
