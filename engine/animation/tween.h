#pragma once
// Tweens move a value over time. One begins to play when it is made, is shaped by the calls chained onto it, takes
// its first step in the tweens' next turn, and ends silently when its target is destroyed.
//
//     m_Glide = Tween::To(Prop::Position(cursor), centre, 0.1f).OnComplete(Bind(this, &Cursor::Arrive));
//
// A Tween is a handle: copies name the same tween, dropping one changes nothing, and an empty or finished one is safe
// to use. Callbacks may kill, start or destroy anything.

#include "engine/animation/property.h"
#include "engine/core/callback.h"
#include "engine/math/curve.h"

#include <memory>
#include <vector>

namespace Engine {

struct TweenState;

enum class Loop { Restart, Yoyo };
enum class PathShape { Straight, Smooth };

class Tween {
public:
    static constexpr Ease DEFAULT_EASE = Ease::OutQuad;
    static constexpr int FOREVER = -1;

    Tween() = default;

    /// From the value that the property has when the tween begins to move, after any delay.
    template <class T>
    static Tween To(Property<T> property, typename Property<T>::Value end, float seconds);
    /// Hands each value to `step`, which may capture `target` plainly.
    static Tween Value(Tracked* target, float from, float to, float seconds, std::function<void(float)> step);
    /// Springs out by `amount`, and settles back where it began.
    template <class T>
    static Tween Punch(Property<T> property, typename Property<T>::Value amount, float seconds, int swings = 3);
    /// From the present position through the waypoints, at an even speed before easing.
    static Tween Path(Property<Vec2> position, std::vector<Vec2> waypoints, float seconds,
                      PathShape shape = PathShape::Smooth);
    /// Calls back once after unscaled time. It has no target.
    static Tween DelayedCall(float seconds, Action action);
    /// An empty timeline, to be filled at once with the calls below. It is linear unless given an ease.
    static Tween Sequence(Tracked* target);

    /// Adds a tween after everything so far, or beside the one added last. The sequence takes it over.
    Tween Append(const Tween& tween) const;
    Tween Join(const Tween& tween) const;
    Tween AppendWait(float seconds) const;
    Tween AppendCall(Action action) const;

    Tween SetEase(Ease ease) const;
    Tween SetEase(Curve curve) const;
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int count, Loop loop = Loop::Restart) const;
    Tween SetUnscaled(bool unscaled = true) const;
    /// What KillAll finds the tween by, in place of its property's target. It ends when either is destroyed.
    Tween SetTarget(Tracked* target) const;
    /// After every step, the last included.
    Tween OnUpdate(Action action) const;
    Tween OnComplete(Action action) const;

    /// Neither completed nor killed.
    bool IsActive() const;
    bool IsPlaying() const;
    void Pause() const;
    void Play() const;
    /// Stops where it is, without completing.
    void Kill() const;
    /// Jumps to the end and completes. An endless tween has no end, and plays on.
    void Complete() const;

    static void KillAll(const Tracked* target);
    static void CompleteAll(const Tracked* target);
    static bool IsTweening(const Tracked* target);

    /// For the host.
    static void StepAll();

private:
    explicit Tween(std::weak_ptr<TweenState> state) : m_State(std::move(state)) {}
    static Tween Launch(std::shared_ptr<TweenState> state);
    template <class Change>
    Tween Edit(Change change) const;

    std::weak_ptr<TweenState> m_State;
};

} // namespace Engine
