#pragma once

#include "engine/engine.h"

#include <deque>

namespace Platform {

/// Holds work until the start of the next frame, so that a service never answers inside the call that asked.
class FrameQueue : public Tracked {
public:
    FrameQueue();

    void Post(Action work);
    /// Runs all that is waiting now, and whatever that posts in turn.
    void Drain();

private:
    void RunWaiting();

    std::deque<Action> m_Waiting;
};

} // namespace Platform
