/*
 * Runs tweens and sequences of tweens. s_Tweens owns the loose ones, and a handle goes empty once
 * StepAll has dropped the finished state. StepAll hands the new time to AdvanceTo, which has Seek
 * find the cycle and Show ease and write the value. A sequence has no Apply: its Show rewinds and
 * seeks the items, which it owns and which follow its time alone. A killed tween is only flagged
 * until StepAll's walk is over, so callbacks may kill tweens during it.
 */
#include "engine/animation/tween.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/per_run.h"

#include <limits>
#include <numbers>
#include <optional>

namespace Engine {

struct TweenState {
    /// A tween inside a sequence.
    struct Item {
        double Start = 0;
        std::shared_ptr<TweenState> State;
        bool Reached = false;
        bool Ended = false;
    };

    // A Ref that was never set must not count as expired, since a delayed call has neither subject
    // nor target.
    bool IsAlive() const { return !Dead && !Subject.Expired() && !Target.Expired(); }
    double Span() const { return Loops < 0 ? std::numeric_limits<double>::infinity() : Delay + Duration * Loops; }

    /// Shows the tween as it is `time` after its start. Returns whether that is its end.
    bool Seek(double time) {
        // Sums of frame times fall a hair short of round numbers.
        constexpr double TOLERANCE = 1e-5;
        const bool ended = time >= Span() - TOLERANCE;
        // During the delay nothing is written and Updated stays silent, so a property's start is
        // not read yet.
        if (time < Delay && !ended) {
            return false;
        }
        // The end is the close of the last cycle, not the opening of another. With a delay of 0.5
        // and 3 loops of 2, time 5 gives cycles 2.25, cycle 2 and t 0.25, while time 6.5 gives 3,
        // 2 and 1. A zero duration goes straight to t 1 without dividing.
        const double cycles = ended || Duration <= 0 ? std::max(Loops, 1) : (time - Delay) / Duration;
        const double cycle = ended || Duration <= 0 ? cycles - 1 : std::floor(cycles);
        const auto t = static_cast<float>(cycles - cycle);
        // On entering a later cycle, the items are first run to their end so that their
        // completions fire, then undone, as -1 lies before every start. A yoyo needs neither,
        // since its time turns back by itself.
        if (std::exchange(Cycle, cycle) < cycle && Looping == Loop::Restart && !Items.empty()) {
            SeekItems(Duration);
            RewindItems(-1);
        }
        Show(Looping == Loop::Yoyo && std::fmod(cycle, 2) == 1 ? 1 - t : t);
        if (Updated && IsAlive()) {
            Updated();
        }
        return ended;
    }

    void Show(float t) {
        const float eased = Shape ? Shape->Evaluate(t) : Eased(Easing, t);
        if (Apply) {
            Apply(eased);
        } else {
            // Time can fall as well as rise, through a yoyo or an ease that overshoots. Later
            // items are undone first, so that earlier ones then write over them.
            RewindItems(eased * Duration);
            SeekItems(eased * Duration);
        }
    }

    void SeekItems(double time) {
        for (std::size_t i = 0; i < Items.size() && IsAlive(); ++i) {
            Item& item = Items[i];
            const double local = time - item.Start;
            // An ended item is left alone while time is past its span, or it would overwrite a
            // later item on the same property. If time turns back into the span, it is sought
            // again.
            const bool settled = item.Ended && local >= item.State->Span();
            if (local < 0 || settled || !item.State->IsAlive()) {
                continue;
            }
            item.Reached = true;
            // Items do not pass through AdvanceTo, so their completion is called here, on the
            // change from not ended to ended. They are not marked dead, so the next cycle can play
            // them again.
            const bool wasEnded = std::exchange(item.Ended, item.State->Seek(local));
            if (item.Ended && !wasEnded && item.State->Completed && item.State->IsAlive()) {
                item.State->Completed();
            }
        }
    }

    /// Undoes what lies after `time`, latest first, so that each property ends where the earliest item found it.
    void RewindItems(double time) {
        for (auto item = Items.rbegin(); item != Items.rend() && IsAlive(); ++item) {
            if (item->Reached && time < item->Start && item->State->IsAlive()) {
                item->Reached = false;
                item->Ended = false;
                item->State->Cycle = 0;
                item->State->RewindItems(-1);
                if (item->State->Apply) {
                    item->State->Apply(0);
                }
            }
        }
    }

    void AdvanceTo(double time) {
        Elapsed = time;
        bool ended = false;
        Dead |= !Guarded("a tween", [&] { ended = Seek(time); });
        if (ended && IsAlive()) {
            // Marked before the callback, so that Complete or IsActive called within it finds the
            // tween finished.
            Dead = true;
            if (Completed) {
                Guarded("a tween's completion", Completed);
            }
        }
    }

    Ref<Tracked> Subject; ///< what it writes to
    Ref<Tracked> Target;  ///< what it is found by
    std::function<void(float)> Apply;
    Action Updated;
    Action Completed;
    std::vector<Item> Items;
    std::optional<Curve> Shape;
    Ease Easing = Tween::DEFAULT_EASE;
    Loop Looping = Loop::Restart;
    int Loops = 1;
    double Duration = 0;
    double Delay = 0;
    double Elapsed = 0;
    double Cycle = 0;
    std::uint64_t FirstFrame = 0;
    bool Unscaled = false;
    // Acts only in StepAll, as Unscaled does, so neither has an effect on an item inside a
    // sequence.
    bool Paused = false;
    bool InSequence = false;
    bool Dead = false;
};

namespace {

PerRun<std::vector<std::shared_ptr<TweenState>>> s_Tweens;

std::shared_ptr<TweenState> MakeState(Tracked* subject, float seconds, std::function<void(float)> apply) {
    auto state = std::make_shared<TweenState>();
    state->Subject = subject;
    state->Target = subject;
    state->Duration = std::max(seconds, 0.0f);
    state->Apply = std::move(apply);
    return state;
}

/// Writes `shape(start, t)`, where `start` is what the property holds at the first step.
template <class T, class Shape>
std::shared_ptr<TweenState> MakeState(Property<T> property, float seconds, Shape shape) {
    Tracked* subject = property.Target;
    auto apply = [property = std::move(property), shape, start = std::optional<T>()](float t) mutable {
        if (!start) {
            start = property.Get();
        }
        property.Set(shape(*start, t));
    };
    auto state = MakeState(subject, seconds, std::move(apply));
    // A missing subject would otherwise pass for a tween that needs none, and Get would be called
    // without a target.
    state->Dead = !subject;
    return state;
}

/// A route of short straight pieces, walked by distance.
class Route {
public:
    // Needs at least one waypoint; Path puts the start in front. Indexes are clamped, so an end
    // point stands in for the neighbour it lacks. Three smooth waypoints give 1 + 2 * 16 = 33
    // points.
    Route(const std::vector<Vec2>& waypoints, PathShape shape) {
        const int pieces = shape == PathShape::Smooth ? 16 : 1;
        const int last = static_cast<int>(waypoints.size()) - 1;
        const auto at = [&](int index) { return waypoints[std::clamp(index, 0, last)]; };
        Add(at(0));
        for (int i = 0; i < last; ++i) {
            for (int piece = 1; piece < pieces; ++piece) {
                Add(Spline(at(i - 1), at(i), at(i + 1), at(i + 2), static_cast<float>(piece) / pieces));
            }
            Add(at(i + 1));
        }
    }

    Vec2 At(float fraction) const {
        const float distance = fraction * m_Distances.back();
        // With distances 0, 3 and 4, a fraction of 0.5 is 2 along, two thirds of the way to the
        // second point. Fractions outside 0 to 1 stop at the ends. Repeated points never divide by
        // zero, as the next distance is strictly greater.
        const auto next = std::ranges::upper_bound(m_Distances, distance) - m_Distances.begin();
        if (next == 0 || next == std::ssize(m_Points)) {
            return next == 0 ? m_Points.front() : m_Points.back();
        }
        return Mix(m_Points[next - 1], m_Points[next], InverseLerp(m_Distances[next - 1], m_Distances[next], distance));
    }

private:
    /// Catmull-Rom, from b to c.
    static Vec2 Spline(Vec2 a, Vec2 b, Vec2 c, Vec2 d, float t) {
        return b + 0.5f * t * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a)));
    }

    void Add(Vec2 point) {
        m_Distances.push_back(m_Points.empty() ? 0 : m_Distances.back() + glm::distance(m_Points.back(), point));
        m_Points.push_back(point);
    }

    std::vector<Vec2> m_Points;
    std::vector<float> m_Distances;
};

/// Tweens that are made on the way are left out.
template <class Visit>
void ForEachLoose(Visit visit) {
    auto& tweens = *s_Tweens;
    // A visit may launch tweens and so move the vector's storage, hence the index and the fixed
    // count. The states live on the heap, so the reference does not move with it.
    for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
        if (TweenState& state = *tweens[i]; !state.InSequence && state.IsAlive()) {
            visit(state);
        }
    }
}

void CompleteNow(TweenState& state) {
    if (state.Loops >= 0) {
        state.AdvanceTo(state.Span());
    }
}

void Insert(TweenState& sequence, double start, const std::shared_ptr<TweenState>& item) {
    item->InSequence = true;
    // An endless item would make the sequence infinitely long.
    item->Loops = std::max(item->Loops, 1);
    sequence.Items.push_back({start, item});
    // The span is read now, so an item's delay and loops have to be set before it is added. Added
    // at 1 with a delay of 0.5 and a duration of 2, it stretches the sequence to 3.5.
    sequence.Duration = std::max(sequence.Duration, start + item->Span());
}

} // namespace

template <class Change>
Tween Tween::Edit(Change change) const {
    if (const auto state = m_State.lock(); state && state->IsAlive()) {
        change(*state);
    }
    return *this;
}

Tween Tween::Launch(std::shared_ptr<TweenState> state) {
    return Tween(s_Tweens->emplace_back(std::move(state)));
}

template <class T>
Tween Tween::To(Property<T> property, typename Property<T>::Value end, float seconds) {
    const auto shape = [end](T start, float t) { return t == 1 ? end : Mix(start, end, t); };
    return Launch(MakeState(std::move(property), seconds, shape));
}

template <class T>
Tween Tween::Punch(Property<T> property, typename Property<T>::Value amount, float seconds, int swings) {
    const auto shape = [amount, swings](T start, float t) {
        // Each swing is half a sine wave. With 3 swings the first crest is at t 1/6, in full
        // strength; at t 0.5 fading is 0.6 and the value is start - 0.36 * amount; at t 1 it is
        // start again.
        const float peak = 0.5f / swings;
        const float fading = std::min((1 - t) / (1 - peak), 1.0f);
        return start + amount * (std::sin(t * swings * std::numbers::pi_v<float>) * fading * fading);
    };
    return Launch(MakeState(std::move(property), seconds, shape)).SetEase(Ease::Linear);
}

// The templates are defined in this file, so a property type that is not listed here will not
// link.
template Tween Tween::To(Property<float>, float, float);
template Tween Tween::To(Property<Vec2>, Vec2, float);
template Tween Tween::To(Property<Color>, Color, float);
template Tween Tween::Punch(Property<float>, float, float, int);
template Tween Tween::Punch(Property<Vec2>, Vec2, float, int);

Tween Tween::Value(Tracked* target, float from, float to, float seconds, std::function<void(float)> step) {
    return Launch(
        MakeState(target, seconds, [=, step = std::move(step)](float t) { step(t == 1 ? to : Mix(from, to, t)); }));
}

Tween Tween::Path(Property<Vec2> position, std::vector<Vec2> waypoints, float seconds, PathShape shape) {
    auto follow = [waypoints = std::move(waypoints), shape, route = std::optional<Route>()](Vec2 start,
                                                                                            float t) mutable {
        if (!route) {
            waypoints.insert(waypoints.begin(), start);
            route.emplace(waypoints, shape);
        }
        return route->At(t);
    };
    return Launch(MakeState(std::move(position), seconds, std::move(follow)));
}

Tween Tween::DelayedCall(float seconds, Action action) {
    const auto state = MakeState(nullptr, seconds, nullptr);
    // This frame's time passed before the call was asked for.
    state->FirstFrame = Clock::Frame() + 1;
    return Launch(state).SetUnscaled().OnComplete(std::move(action));
}

Tween Tween::Sequence(Tracked* target) {
    // Any other ease would bend the time of every item.
    return Launch(MakeState(target, 0, nullptr)).SetEase(Ease::Linear);
}

Tween Tween::Append(const Tween& tween) const {
    return Edit([&](TweenState& sequence) {
        if (const auto item = tween.m_State.lock()) {
            Insert(sequence, sequence.Duration, item);
        }
    });
}

Tween Tween::Join(const Tween& tween) const {
    return Edit([&](TweenState& sequence) {
        if (const auto item = tween.m_State.lock()) {
            // After A from 0 to 1 and B from 1 to 2, a joined tween starts at 1, with B. A wait or
            // a call counts as the last item too.
            Insert(sequence, sequence.Items.empty() ? 0 : sequence.Items.back().Start, item);
        }
    });
}

Tween Tween::AppendWait(float seconds) const {
    return Append(DelayedCall(seconds, {}));
}

Tween Tween::AppendCall(Action action) const {
    return Append(DelayedCall(0, std::move(action)));
}

Tween Tween::SetEase(Ease ease) const {
    return Edit([&](TweenState& state) {
        state.Easing = ease;
        // A curve would otherwise still win over the ease.
        state.Shape.reset();
    });
}

Tween Tween::SetEase(Curve curve) const {
    return Edit([&](TweenState& state) { state.Shape = std::move(curve); });
}

Tween Tween::SetDelay(float seconds) const {
    return Edit([&](TweenState& state) { state.Delay = std::max(seconds, 0.0f); });
}

Tween Tween::SetLoops(int count, Loop loop) const {
    return Edit([&](TweenState& state) {
        state.Loops = count == 0 ? 1 : count;
        state.Looping = loop;
    });
}

Tween Tween::SetUnscaled(bool unscaled) const {
    return Edit([&](TweenState& state) { state.Unscaled = unscaled; });
}

Tween Tween::SetTarget(Tracked* target) const {
    return Edit([&](TweenState& state) { state.Target = target; });
}

Tween Tween::OnUpdate(Action action) const {
    return Edit([&](TweenState& state) { state.Updated = std::move(action); });
}

Tween Tween::OnComplete(Action action) const {
    return Edit([&](TweenState& state) { state.Completed = std::move(action); });
}

bool Tween::IsActive() const {
    const auto state = m_State.lock();
    return state && state->IsAlive();
}

bool Tween::IsPlaying() const {
    return IsActive() && !m_State.lock()->Paused;
}

void Tween::Pause() const {
    Edit([](TweenState& state) { state.Paused = true; });
}

void Tween::Play() const {
    Edit([](TweenState& state) { state.Paused = false; });
}

void Tween::Kill() const {
    Edit([](TweenState& state) { state.Dead = true; });
}

void Tween::Complete() const {
    Edit(CompleteNow);
}

void Tween::KillAll(const Tracked* target) {
    // Only live tweens come here, so writing false revives nothing. A null target matches none,
    // and items inside sequences are not searched.
    ForEachLoose([target](TweenState& state) { state.Dead = target && state.Target == target; });
}

void Tween::CompleteAll(const Tracked* target) {
    ForEachLoose([target](TweenState& state) {
        if (target && state.Target == target) {
            CompleteNow(state);
        }
    });
}

bool Tween::IsTweening(const Tracked* target) {
    bool found = false;
    ForEachLoose([&](const TweenState& state) { found |= target && state.Target == target; });
    return found;
}

void Tween::StepAll() {
    const float delta = Clock::Delta();
    const float realDelta = Clock::RealDelta();
    const std::uint64_t frame = Clock::Frame();
    ForEachLoose([&](TweenState& state) {
        if (!state.Paused && frame >= state.FirstFrame) {
            state.AdvanceTo(state.Elapsed + (state.Unscaled ? realDelta : delta));
        }
    });
    // Items are let go here because their sequence owns them now. Tweens launched during the walk
    // stay, and take their first step next time.
    std::erase_if(*s_Tweens, [](const auto& state) { return state->InSequence || !state->IsAlive(); });
}

} // namespace Engine
