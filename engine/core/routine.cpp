/*
 * Runs coroutines as stacks: awaiting an inner Routine pushes it onto the same RoutineRun, and
 * Resume runs the top one until something waits. Awaiting anything else at most records a wait in
 * the run; Step and StepEndOfFrame decide when it goes on. A run is over when its stack is empty,
 * when it is stopped or fails, or when its owner or a subject is gone, and it leaves the list at
 * the end of a pass.
 */
#include "engine/core/routine.h"

#include "engine/core/census.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/per_run.h"

#include <algorithm>
#include <vector>

namespace Engine {

/// A started routine, with the routines that it is waiting for stacked on top of it.
struct RoutineRun {
    // The vector's own destructor promises no order, so the stack is taken down by hand.
    ~RoutineRun() { Unwind(); }

    void Push(Routine routine) {
        routine.m_Frame.promise().Run = this;
        Stack.push_back(std::move(routine));
    }

    void BeginWait(Wait wait) {
        // Sums of frame times fall a hair short of round numbers.
        constexpr double TOLERANCE = 1e-6;
        // Ten frames of 0.1 s add up to 0.9999999999999999, so without the tolerance a wait of 1 s
        // from time 0 would take an eleventh.
        if (const auto* game = std::get_if<Seconds>(&wait)) {
            Due = Clock::Time() + game->Length - TOLERANCE;
        } else if (const auto* real = std::get_if<RealSeconds>(&wait)) {
            Due = Clock::RealTime() + real->Length - TOLERANCE;
        }
        Waiting = std::move(wait);
        WaitFrame = Clock::Frame();
        IsWaiting = true;
    }

    bool IsAlive() const {
        const auto lostSubject = [](const Routine& routine) { return routine.m_Frame.promise().Subject.Expired(); };
        return !Stopped && !Stack.empty() && Owner && std::ranges::none_of(Stack, lostSubject);
    }

    bool IsDue() {
        // Comes before the frame test, so a condition can end its wait in the frame where it
        // began. One that throws counts as not holding and stops the run.
        if (const auto* until = std::get_if<Until>(&Waiting)) {
            bool holds = false;
            Stopped |= !Guarded("a routine's condition", [&] { holds = until->Condition(); });
            return holds;
        }
        // Keeps a wait of zero seconds from ending in the frame where it began.
        if (Clock::Frame() == WaitFrame || std::holds_alternative<EndOfFrame>(Waiting)) {
            return false;
        }
        if (std::holds_alternative<NextFrame>(Waiting)) {
            return true;
        }
        return (std::holds_alternative<Seconds>(Waiting) ? Clock::Time() : Clock::RealTime()) >= Due;
    }

    void Resume() {
        IsWaiting = false;
        // Neither pushing nor popping sets IsWaiting, so an inner routine starts, and its caller
        // goes on after it, with no frame in between.
        while (!IsWaiting && IsAlive()) {
            // A copy of the handle, since resuming may push onto Stack and move its items.
            const Routine::Frame frame = Stack.back().m_Frame;
            frame.resume();
            if (frame.promise().Failure) {
                Guarded("a routine", [&] { std::rethrow_exception(frame.promise().Failure); });
                // A failure ends the whole run: the routines below are not resumed, so they can't
                // catch it.
                Stopped = true;
            } else if (frame.done()) {
                Stack.pop_back();
            }
        }
    }

    /// Innermost first, since it may refer to the locals of those below it.
    void Unwind() {
        while (!Stack.empty()) {
            Stack.pop_back();
        }
    }

    std::vector<Routine> Stack;
    Ref<const Tracked> Owner;
    Wait Waiting;
    double Due = 0;
    std::uint64_t WaitFrame = 0;
    bool IsWaiting = false;
    bool Stopped = false;
};

namespace {

PerRun<std::vector<std::shared_ptr<RoutineRun>>> s_Runs;

/// Routines that start during a turn have their first look in the next.
template <class Predicate>
void ResumeWhere(Predicate isReady) {
    auto& runs = *s_Runs;
    // The count is fixed before the pass and runs are reached by index, as a resumed routine may
    // call Start, which can make the vector reallocate; the RoutineRun itself stays where it is.
    for (std::size_t i = 0, count = runs.size(); i < count; ++i) {
        RoutineRun& run = *runs[i];
        if (run.IsAlive() && isReady(run)) {
            run.Resume();
        }
    }
    // Unwinding runs destructors, which may start routines: the list must be whole again by then.
    const auto ended = std::stable_partition(runs.begin(), runs.end(), [](const auto& run) { return run->IsAlive(); });
    const std::vector unwound(std::make_move_iterator(ended), std::make_move_iterator(runs.end()));
    // Comes before `unwound` is destroyed at the end of the function, which is when the ended runs
    // unwind.
    runs.erase(ended, runs.end());
}

} // namespace

void RoutineHandle::Stop() const {
    if (const auto run = m_Run.lock()) {
        // Only marks the run, so a routine may stop itself: its frame stays until a pass drops the
        // run.
        run->Stopped = true;
    }
}

bool RoutineHandle::IsRunning() const {
    const auto run = m_Run.lock();
    return run && run->IsAlive();
}

std::suspend_always Routine::promise_type::await_transform(Wait wait) {
    Run->BeginWait(std::move(wait));
    return {};
}

std::suspend_always Routine::promise_type::await_transform(Routine inner) {
    Run->Push(std::move(inner));
    return {};
}

std::suspend_always Routine::promise_type::await_transform(RoutineHandle other) {
    // If the other has ended already, IsWaiting stays false and Resume goes straight on.
    if (other.IsRunning()) {
        const auto hasEnded = [other = std::move(other)] { return !other.IsRunning(); };
        Run->BeginWait(Until(hasEnded));
    }
    return {};
}

std::size_t Census::Routines() {
    return s_Runs->size();
}

RoutineHandle Routines::Start(Routine routine, const Tracked& owner, std::vector<RoutineHandle>* list) {
    const auto run = std::make_shared<RoutineRun>();
    run->Owner = &owner;
    run->Push(std::move(routine));
    s_Runs->push_back(run);
    if (list) {
        list->emplace_back(run);
    }
    // Runs the routine up to its first wait before Start returns. Its handle is in `list` by then,
    // so what it calls can already stop it.
    run->Resume();
    return RoutineHandle(run);
}

void Routines::Step() {
    ResumeWhere([](RoutineRun& run) { return run.IsDue(); });
}

void Routines::StepEndOfFrame() {
    // There is no frame test here, so a wait begun earlier in this frame ends now rather than a
    // frame later.
    ResumeWhere([](RoutineRun& run) { return std::holds_alternative<EndOfFrame>(run.Waiting); });
}

} // namespace Engine
