#pragma once
// Deferred work. It runs on a shared host and fires even when whoever asked for it is gone, so an action that needs
// its caller is made with Bind. An empty action is skipped.

#include "engine/engine.h"
#include "framework/core/scene_singleton.h"

/// The shared host of routines. It is made on first use and survives scene loads.
class CoroutinePlayer : public SceneSingleton<CoroutinePlayer> {
public:
    RoutineHandle Play(Routine routine) { return StartRoutine(std::move(routine)); }
    void Stop(const RoutineHandle& handle) { handle.Stop(); }
};

class CoroutineManager {
public:
    static RoutineHandle StartCoroutine(Routine routine);
    static void StopCoroutine(const RoutineHandle& handle);
};

class DelayedCallsManager {
public:
    /// Counts unscaled time. Kill the result to cancel the call.
    static Tween WaitForSeconds(Action action, float seconds);
    static RoutineHandle WaitForEndOfFrame(Action action);
    static RoutineHandle WaitForNextFrame(Action action);
    static RoutineHandle WaitUntil(std::function<bool()> predicate, Action action);
    /// For a predicate and an action that both capture `owner`: the wait ends silently when it is gone.
    static RoutineHandle WaitUntil(Tracked* owner, std::function<bool()> predicate, Action action);

private:
    static Routine WaitFor(Wait wait, Action action);
};

/// A stopwatch on the wall clock: it counts on through pauses, and follows changes of the device's clock.
class RealTimeTimer {
public:
    void StartTimer();
    /// Seconds since the start. Stopping again measures from the same start.
    float StopTimer();
    float Duration() const { return m_Duration; }

private:
    WallTime StartTime;
    WallTime EndTime;
    float m_Duration = 0;
};
