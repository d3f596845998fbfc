#pragma once
// Hands work from other threads to the main thread, which runs it in order, once a frame. An action that throws ends
// that frame's turn; what is still queued runs in the next.

#include "engine/engine.h"
#include "framework/core/scene_singleton.h"

#include <atomic>
#include <deque>
#include <future>
#include <mutex>
#include <thread>

class DispatcherHelper : public Component {
public:
    /// From any thread. On the main thread the action runs at once; with no dispatcher it is logged and dropped.
    static void InvokeAsync(Action action);
    /// Also waits until the action has run or failed, or the dispatcher has gone. In that last case the action is
    /// withdrawn, so it may safely refer to the caller's locals.
    static void Invoke(Action action);
    static bool isMainThread();
    /// Takes a turn at once. For the main thread, while it waits for another that may be waiting for it.
    static void RunWaiting();

private:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    static bool CheckExists();

    static inline Ref<DispatcherHelper> _instance;
    static inline std::atomic<bool> _instanceExists;
    static inline std::atomic<std::thread::id> _mainThread;
    static inline std::recursive_mutex _lockObject;
    /// Outlives a dispatcher: what it left undone falls to the next.
    static inline std::deque<Action> _actions;
};

/// A second queue, for routines. Any thread may add to it, and nobody waits.
class MainThreadDispatcher : public Singleton::SceneSingleton<MainThreadDispatcher> {
public:
    void Enqueue(Routine routine);
    void Enqueue(Action action);
    /// True once the action has run, or whatever it threw.
    std::future<bool> EnqueueAsync(Action action);

private:
    void Update() override;
    static Routine RunAction(Action action);

    std::recursive_mutex m_Lock;
    std::deque<Action> m_Queue;
};
