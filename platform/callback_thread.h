#pragma once
// The thread on which a service calls back, one call at a time and in order. Calls that have not begun when the game
// quits are dropped.

#include "engine/engine.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace Platform {

class CallbackThread : public Tracked {
public:
    CallbackThread();
    /// Waits for the call that is under way.
    ~CallbackThread() override;

    /// Never waits. `call` is destroyed on that thread too, so it holds no Ref.
    void Post(Action call);
    /// Returns once every call has ended. `meanwhile` is run over and over, to do what the calls are waiting for.
    void Finish(const Action& meanwhile);

private:
    void Serve();
    void Stop();
    bool WaitUntilIdle(std::chrono::microseconds timeout);

    std::mutex m_Lock;
    std::condition_variable m_Changed;
    std::deque<Action> m_Waiting;
    bool m_Calling = false;
    bool m_Stopped = false;
    std::thread m_Thread;
};

} // namespace Platform
