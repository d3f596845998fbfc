#include "framework/core/dispatcher.h"

namespace {

constexpr std::chrono::milliseconds POLL_INTERVAL{5};

/// The lock is held throughout, so a thread that wants to queue waits until the turn is over.
void Drain(std::recursive_mutex& lock, std::deque<Action>& queue) {
    const std::scoped_lock held(lock);
    while (!queue.empty()) {
        const Action action = std::move(queue.front());
        queue.pop_front();
        action();
    }
}

} // namespace

void DispatcherHelper::Awake() {
    if (_instance) {
        DestroyNow();
        return;
    }
    _instance = this;
    _mainThread = std::this_thread::get_id();
    _instanceExists = true;
    Run::AtEnd([] {
        const std::scoped_lock held(_lockObject);
        _actions.clear();
    });
}

void DispatcherHelper::OnDestroy() {
    if (_instance == this) {
        _instance = nullptr;
        _instanceExists = false;
    }
}

void DispatcherHelper::Update() {
    RunWaiting();
}

void DispatcherHelper::RunWaiting() {
    Drain(_lockObject, _actions);
}

bool DispatcherHelper::isMainThread() {
    return std::this_thread::get_id() == _mainThread;
}

bool DispatcherHelper::CheckExists() {
    const bool exists = _instanceExists;
    if (!exists) {
        Log::Error("No Dispatcher exists in the scene. Actions will not be invoked!");
    }
    return exists;
}

void DispatcherHelper::InvokeAsync(Action action) {
    if (!CheckExists()) {
        return;
    }
    if (isMainThread()) {
        action();
        return;
    }
    const std::scoped_lock held(_lockObject);
    _actions.push_back(std::move(action));
}

void DispatcherHelper::Invoke(Action action) {
    if (!CheckExists()) {
        return;
    }
    // Whoever empties this first decides: the main thread by running it, or the caller by giving up.
    const auto pending = std::make_shared<Action>(std::move(action));
    InvokeAsync([pending] {
        if (const Action taken = std::exchange(*pending, nullptr)) {
            taken();
        }
    });
    for (;; std::this_thread::sleep_for(POLL_INTERVAL)) {
        // A turn holds the lock, so an action that has been taken has also ended, one way or the other.
        const std::scoped_lock held(_lockObject);
        if (!*pending || !_instanceExists) {
            *pending = nullptr;
            return;
        }
    }
}

void MainThreadDispatcher::Enqueue(Routine routine) {
    const auto held = std::make_shared<Routine>(std::move(routine));
    const std::scoped_lock lock(m_Lock);
    m_Queue.push_back([this, held] { StartRoutine(std::move(*held)); });
}

void MainThreadDispatcher::Enqueue(Action action) {
    Enqueue(RunAction(std::move(action)));
}

std::future<bool> MainThreadDispatcher::EnqueueAsync(Action action) {
    const auto task = std::make_shared<std::packaged_task<bool()>>([action = std::move(action)] {
        action();
        return true;
    });
    std::future<bool> result = task->get_future();
    Enqueue([task] { (*task)(); });
    return result;
}

void MainThreadDispatcher::Update() {
    Drain(m_Lock, m_Queue);
}

Routine MainThreadDispatcher::RunAction(Action action) {
    action();
    co_await NextFrame();
}
