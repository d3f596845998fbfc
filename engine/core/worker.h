#pragma once
// Threads that work beside the frames: what they make is wanted soon, but never before the frame in hand.

namespace Engine {

/// Asks the system to let the frames' threads run before this one whenever both are ready to.
void GiveWayToFrames();

} // namespace Engine
