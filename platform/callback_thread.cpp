/*
 * Runs posted calls one at a time on its own thread. One lock guards the queue and both flags, and
 * one condition serves both sides: Serve waits for work or a stop, Finish for idleness.
 */
#include "platform/callback_thread.h"

namespace Platform {
namespace {

constexpr std::chrono::microseconds PATIENCE{200};

} // namespace

// m_Thread is declared last, so the lock, queue and flags exist before Serve starts using them.
CallbackThread::CallbackThread() : m_Thread(&CallbackThread::Serve, this) {
    Application::OnQuit.Add(this, &CallbackThread::Stop);
}

CallbackThread::~CallbackThread() {
    Stop();
    m_Thread.join();
}

void CallbackThread::Post(Action call) {
    const std::scoped_lock held(m_Lock);
    if (!m_Stopped) {
        m_Waiting.push_back(std::move(call));
        m_Changed.notify_all();
    }
}

void CallbackThread::Finish(const Action& meanwhile) {
    while (!WaitUntilIdle(PATIENCE)) {
        meanwhile();
    }
}

bool CallbackThread::WaitUntilIdle(std::chrono::microseconds timeout) {
    std::unique_lock held(m_Lock);
    return m_Changed.wait_for(held, timeout, [this] { return !m_Calling && m_Waiting.empty(); });
}

void CallbackThread::Stop() {
    const std::scoped_lock held(m_Lock);
    m_Stopped = true;
    m_Waiting.clear();
    m_Changed.notify_all();
}

void CallbackThread::Serve() {
    std::unique_lock held(m_Lock);
    for (;;) {
        m_Changed.wait(held, [this] { return m_Stopped || !m_Waiting.empty(); });
        if (m_Stopped) {
            return;
        }
        const Action call = std::move(m_Waiting.front());
        m_Waiting.pop_front();
        // Set before the lock is released, or WaitUntilIdle would take the empty queue for
        // idleness during the call. Running unlocked lets the call itself Post.
        m_Calling = true;
        held.unlock();
        Guarded("a service's callback", call);
        held.lock();
        m_Calling = false;
        m_Changed.notify_all();
    }
}

} // namespace Platform
