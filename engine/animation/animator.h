#pragma once
// An animator plays one clip on each of its layers, and moves between clips as its parameters say:
//
//     animator.AddState("Idle", Clip(0.2f).To(Prop::Opacity(glow), 0)).When({IfNot("Active")});
//     animator.AddState("Ignite", Clip(0.3f).To(Prop::Opacity(glow), 1)).When({If("Active")}).Then("Breathe");
//     animator.AddState("Breathe", Stock::Breathe(glow));
//
// Each layer begins in its first state, and begins there again whenever the object is activated anew; bools and
// integers keep their values, triggers do not. It runs on game time, after the tweens. A higher layer writes last.

#include "engine/animation/clip.h"
#include "engine/scene/component.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct Condition {
    std::string Parameter;
    int Value = 0;
    bool Equal = true;
};
using Conditions = std::vector<Condition>;

/// A bool that is true, or a trigger that is set. Taking the transition uses the trigger up.
Condition If(std::string_view parameter);
Condition IfNot(std::string_view parameter);
Condition IfEquals(std::string_view parameter, int value);

class AnimatorState {
public:
    AnimatorState(std::string name, Clip clip) : m_Name(std::move(name)), m_Clip(std::move(clip)) {}

    /// Entered from any state when all conditions hold. Of the states whose When holds, the one added first wins, and
    /// the layer moves only when the winner changes, so it stays wherever Then or Play has led it since. A rule with a
    /// trigger in it stands apart: it goes before the others, and starts its state anew each time.
    AnimatorState& When(Conditions conditions);
    /// Entered from one state only. These are tried before any When.
    AnimatorState& From(std::string state, Conditions conditions);
    /// Goes on to another state when the clip has ended and the conditions hold. The first that fits is taken.
    AnimatorState& Then(std::string state, Conditions conditions = {});
    /// Entered while this bool is true, the clip jumps to its end. Its events are still called.
    AnimatorState& InstantIf(std::string parameter);

private:
    friend class Animator;

    struct Link {
        std::string State;
        Conditions Needs;
    };

    std::string m_Name;
    Clip m_Clip;
    std::vector<Conditions> m_When;
    std::vector<Link> m_From;
    std::vector<Link> m_Then;
    std::string m_InstantIf;
};

class Animator final : public Component {
public:
    AnimatorState& AddState(std::string name, Clip clip = Clip(), int layer = 0);

    // A parameter exists from its first use, and reads false or 0 before.
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);

    /// Starts a state from a fraction of its clip, even the one that is playing, and shows it at once. With no layer
    /// given, the first that has the state. "Base Layer." before a name is allowed. An unknown state is logged.
    /// On a layer with When rules, the state lasts until the winning rule changes.
    void Play(std::string_view state, int layer = -1, float normalizedTime = 0);

    /// Forgets every parameter and begins each layer again in its first state.
    void Rebind();

    bool HasState(std::string_view state) const;
    std::string_view CurrentState(int layer = 0) const;
    /// Whether the layer's clip has played to its end.
    bool IsFinished(int layer = 0) const;
    /// 0 when there is no such state.
    float ClipLength(std::string_view state) const;

    float Speed = 1;

    /// For the host.
    static void StepAll();

private:
    struct Layer {
        AnimatorState* Find(std::string_view name) const;

        std::vector<std::unique_ptr<AnimatorState>> States;
        AnimatorState* Current = nullptr;
        AnimatorState* Winner = nullptr;
        float Time = 0;
        std::size_t NextCall = 0;
        bool Finished = false;
        unsigned Entries = 0; ///< tells a step that a callback has moved the layer on
    };
    struct Parameter {
        std::string Name;
        int Value = 0;
        bool IsTrigger = false;
        bool Used = false;
    };

    void OnEnable() override;
    void OnDisable() override;

    void Set(std::string_view name, int value, bool isTrigger);
    bool Holds(const Conditions& conditions) const;
    bool NeedsTrigger(const Conditions& conditions) const;
    void ClearUsedTriggers();
    const AnimatorState* FindState(std::string_view name) const;
    AnimatorState* FindWinner(const Layer& layer) const;

    void LeaveStates();
    void EnterFirstStates();
    void Enter(Layer& layer, AnimatorState& state, float time);
    void Take(Layer& layer, AnimatorState& state, const Conditions& conditions);
    void FollowRules(Layer& layer);
    bool FollowThen(Layer& layer);
    /// False when an event has moved the layer on or stopped the animator.
    bool CallUpTo(Layer& layer, float time);
    void Advance(Layer& layer, float seconds);
    void Step(float seconds);

    std::vector<std::unique_ptr<Layer>> m_Layers;
    std::vector<Parameter> m_Parameters;
    bool m_Changed = true; ///< the rules need another look
    bool m_Listed = false;
};

} // namespace Engine
