#pragma once
// Routines: functions that wait.
//
//     Routine Blink(int times) {
//         for (int i = 0; i < times; ++i) {
//             co_await Flash();  // another routine
//             co_await Seconds(0.25f);
//         }
//     }
//
// A routine does nothing until it is started or awaited. One that is a method of something Tracked is never resumed
// after that thing is gone, whoever runs it. Take parameters by value, and do not write one as a capturing lambda.
//
// GCC 12 destroys a lambda or an aggregate twice when it is written inside a co_await expression. Give one that owns
// something (a string, a shared_ptr) a name on the line before.

#include "engine/core/ref.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <variant>
#include <vector>

namespace Engine {

/// Waits for game time.
struct Seconds {
    explicit Seconds(float length = 0) : Length(length) {}
    float Length;
};
/// Waits for unscaled time.
struct RealSeconds {
    explicit RealSeconds(float length = 0) : Length(length) {}
    float Length;
};
struct NextFrame {};
/// Waits until this frame has been drawn.
struct EndOfFrame {};
/// Waits until the condition holds. It is tested once a frame, in the routines' turn, and never inside the call that
/// began the wait; if that turn is still to come in this frame, the first test is made then.
struct Until {
    template <class Test>
        requires std::is_invocable_r_v<bool, Test&>
    // NOLINTNEXTLINE(bugprone-forwarding-reference-overload): an Until is not a callable, so it never matches
    explicit Until(Test&& condition) : Condition(std::forward<Test>(condition)) {
        static_assert(std::is_trivially_destructible_v<Test> || std::is_same_v<Test, std::function<bool()>>,
                      "give a lambda that owns something a name before the co_await");
    }
    std::function<bool()> Condition;
};

using Wait = std::variant<NextFrame, EndOfFrame, Seconds, RealSeconds, Until>;

struct RoutineRun;

/// Names a started routine. Dropping it lets the routine run on; an empty one is safe to use.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineRun> run) : m_Run(std::move(run)) {}

    /// A routine that stops itself runs on to its next wait.
    void Stop() const;
    bool IsRunning() const;

private:
    std::weak_ptr<RoutineRun> m_Run;
};

class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : m_Frame(std::exchange(other.m_Frame, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(m_Frame, other.m_Frame);
        return *this;
    }
    ~Routine() {
        if (m_Frame) {
            m_Frame.destroy();
        }
    }

private:
    friend struct RoutineRun;
    explicit Routine(Frame frame) : m_Frame(frame) {}

    Frame m_Frame;
};

struct Routine::promise_type {
    promise_type() = default;
    template <class Self, class... Parameters>
        requires std::is_base_of_v<Tracked, std::remove_cvref_t<Self>>
    explicit promise_type(Self& self, Parameters&...) : Subject(&self) {}

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { Failure = std::current_exception(); }

    std::suspend_always await_transform(Wait wait);
    std::suspend_always await_transform(Routine inner);
    std::suspend_always await_transform(RoutineHandle other);

    Ref<const Tracked> Subject;
    RoutineRun* Run = nullptr;
    std::exception_ptr Failure;
};

namespace Routines {

/// Runs a routine up to its first wait and then frame by frame, until it ends, is stopped or `owner` is gone.
/// Its handle is added to `list`, if one is given, before it runs. Components call Component::StartRoutine instead.
RoutineHandle Start(Routine routine, const Tracked& owner, std::vector<RoutineHandle>* list = nullptr);

/// For the host.
void Step();
void StepEndOfFrame();

} // namespace Routines
} // namespace Engine
