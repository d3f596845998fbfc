/*
 * Turns a delay in seconds into a tween, and a wait for a frame or a predicate into a routine on
 * the shared CoroutinePlayer. Those routines all run through WaitFor and differ just in what they
 * await. RealTimeTimer stands apart and subtracts two wall clock readings.
 */
#include "framework/core/delayed_calls.h"

RoutineHandle CoroutineManager::StartCoroutine(Routine routine) {
    return CoroutinePlayer::Instance()->Play(std::move(routine));
}

void CoroutineManager::StopCoroutine(const RoutineHandle& handle) {
    // Existing() keeps a stop from creating a player merely to stop nothing.
    if (CoroutinePlayer* player = CoroutinePlayer::Existing()) {
        player->Stop(handle);
    }
}

Tween DelayedCallsManager::WaitForSeconds(Action action, float seconds) {
    return Tween::DelayedCall(seconds, std::move(action));
}

RoutineHandle DelayedCallsManager::WaitForEndOfFrame(Action action) {
    return CoroutineManager::StartCoroutine(WaitFor(EndOfFrame(), std::move(action)));
}

RoutineHandle DelayedCallsManager::WaitForNextFrame(Action action) {
    return CoroutineManager::StartCoroutine(WaitFor(NextFrame(), std::move(action)));
}

RoutineHandle DelayedCallsManager::WaitUntil(std::function<bool()> predicate, Action action) {
    return CoroutineManager::StartCoroutine(WaitFor(Until(std::move(predicate)), std::move(action)));
}

RoutineHandle DelayedCallsManager::WaitUntil(Tracked* owner, std::function<bool()> predicate, Action action) {
    // The test of alive comes first, so the predicate never runs once its owner is gone. An empty
    // action stays empty for WaitFor to skip.
    return WaitUntil([alive = Ref(owner), predicate = std::move(predicate)] { return !alive || predicate(); },
                     action ? Bind(owner, std::move(action)) : Action());
}

// Both parameters are taken by value so that they live in the coroutine's frame after the caller
// has returned.
Routine DelayedCallsManager::WaitFor(Wait wait, Action action) {
    co_await wait;
    if (action) {
        action();
    }
}

void RealTimeTimer::StartTimer() {
    StartTime = Clock::Wall();
    m_Duration = 0;
}

float RealTimeTimer::StopTimer() {
    EndTime = Clock::Wall();
    m_Duration = std::chrono::duration<float>(EndTime - StartTime).count();
    return m_Duration;
}
