#pragma once

#include "engine/engine.h"

namespace Orvane::LiveEvents {
class ExcerptController;
class WhisperController;
} // namespace Orvane::LiveEvents

/// Adds the whisper's sky, above the board, and the excerpt box, above the HUD, to the board's visuals, which show only
/// with the board, and gives the controller both, with the figure and its flight curves.
void BuildWhispers(Object& visuals, Camera& camera, Orvane::LiveEvents::WhisperController& controller);

/// The excerpt box alone, on a canvas of its own above the HUD.
Orvane::LiveEvents::ExcerptController& BuildExcerptBox(Object& parent);
