/*
 * Plays clips on layers and moves between them by rules over named integers. Setting a parameter
 * to a new value or entering a state marks the animator as changed, and the next Step then applies
 * the rules to its layers before time moves on. Advance samples the clip, calls its events and
 * follows Then links with the time left over. Events can call back into the animator, so layers
 * and states are held by pointer and Entries shows whether a layer was moved meanwhile. StepAll
 * drives a per-run list that OnEnable joins and StepAll itself prunes.
 */
#include "engine/animation/animator.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/scene/object.h"

namespace Engine {
namespace {

/// Bounds a ring of states that take no time.
constexpr int MAX_HOPS = 8;

// An entry can become null when its animator goes away; StepAll skips such entries and then
// removes them.
PerRun<std::vector<Ref<Animator>>> s_Animators;

} // namespace

// Stored as "not equal to 0", so an integer parameter of 3 satisfies it as well.
Condition If(std::string_view parameter) {
    return {std::string(parameter), 0, false};
}

// Also holds for a parameter that was never set, since that reads 0.
Condition IfNot(std::string_view parameter) {
    return IfEquals(parameter, 0);
}

Condition IfEquals(std::string_view parameter, int value) {
    return {std::string(parameter), value, true};
}

// Conditions within one call must all hold; further calls add alternatives.
AnimatorState& AnimatorState::When(Conditions conditions) {
    m_When.push_back(std::move(conditions));
    return *this;
}

AnimatorState& AnimatorState::From(std::string state, Conditions conditions) {
    m_From.push_back({std::move(state), std::move(conditions)});
    return *this;
}

AnimatorState& AnimatorState::Then(std::string state, Conditions conditions) {
    m_Then.push_back({std::move(state), std::move(conditions)});
    return *this;
}

AnimatorState& AnimatorState::InstantIf(std::string parameter) {
    m_InstantIf = std::move(parameter);
    return *this;
}

AnimatorState* Animator::Layer::Find(std::string_view name) const {
    const auto found =
        std::ranges::find(States, name, [](const auto& state) -> std::string_view { return state->m_Name; });
    return found == States.end() ? nullptr : found->get();
}

AnimatorState& Animator::AddState(std::string name, Clip clip, int layer) {
    // Fills the gaps below as well: layer 2 on a new animator creates layers 0, 1 and 2. A layer
    // without states is passed over when stepping.
    while (std::ssize(m_Layers) <= layer) {
        m_Layers.push_back(std::make_unique<Layer>());
    }
    m_Changed = true;
    // The reference stays good as more states are added, because the vector holds pointers.
    return *m_Layers.at(layer)->States.emplace_back(std::make_unique<AnimatorState>(std::move(name), std::move(clip)));
}

void Animator::Set(std::string_view name, int value, bool isTrigger) {
    const auto found = std::ranges::find(m_Parameters, name, &Parameter::Name);
    Parameter& parameter =
        found != m_Parameters.end() ? *found : m_Parameters.emplace_back(Parameter{std::string(name)});
    // Only a different value calls for another look at the rules. A new parameter starts at 0, so
    // first setting it to 0 changes nothing.
    m_Changed |= std::exchange(parameter.Value, value) != value;
    parameter.IsTrigger = isTrigger;
}

void Animator::SetBool(std::string_view name, bool value) {
    Set(name, value, false);
}

bool Animator::GetBool(std::string_view name) const {
    return GetInteger(name) != 0;
}

void Animator::SetInteger(std::string_view name, int value) {
    Set(name, value, false);
}

int Animator::GetInteger(std::string_view name) const {
    const auto found = std::ranges::find(m_Parameters, name, &Parameter::Name);
    return found == m_Parameters.end() ? 0 : found->Value;
}

void Animator::SetTrigger(std::string_view name) {
    Set(name, 1, true);
}

void Animator::ResetTrigger(std::string_view name) {
    Set(name, 0, true);
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    constexpr std::string_view BASE_LAYER = "Base Layer.";
    if (state.starts_with(BASE_LAYER)) {
        state.remove_prefix(BASE_LAYER.size());
    }
    for (int index = 0; index < std::ssize(m_Layers); ++index) {
        Layer& candidate = *m_Layers[index];
        if (AnimatorState* found = layer < 0 || layer == index ? candidate.Find(state) : nullptr) {
            // Entering a state makes the next Step apply the rules. With the winner brought up to
            // date here, a parameter set just before Play doesn't count as a new winner and pull
            // the layer away again.
            candidate.Winner = FindWinner(candidate);
            // A normalized time of 0.5 in a clip of 0.3 seconds starts at 0.15. Events before that
            // point are skipped.
            Enter(candidate, *found, Clamp01(normalizedTime) * found->m_Clip.Length());
            return;
        }
    }
    Log::Error("The animator of {0} has no state \"{1}\"", Owner().Path(), state);
}

void Animator::Rebind() {
    m_Parameters.clear();
    LeaveStates();
    // An inactive animator is left without states; OnEnable enters them later.
    if (IsActiveAndEnabled()) {
        EnterFirstStates();
    }
}

const AnimatorState* Animator::FindState(std::string_view name) const {
    for (const auto& layer : m_Layers) {
        if (const AnimatorState* state = layer->Find(name)) {
            return state;
        }
    }
    return nullptr;
}

bool Animator::HasState(std::string_view state) const {
    return FindState(state) != nullptr;
}

std::string_view Animator::CurrentState(int layer) const {
    const AnimatorState* current = layer < std::ssize(m_Layers) ? m_Layers.at(layer)->Current : nullptr;
    return current ? std::string_view(current->m_Name) : std::string_view();
}

bool Animator::IsFinished(int layer) const {
    return layer < std::ssize(m_Layers) && m_Layers.at(layer)->Finished;
}

float Animator::ClipLength(std::string_view state) const {
    const AnimatorState* found = FindState(state);
    return found ? found->m_Clip.Length() : 0;
}

void Animator::OnEnable() {
    // An animator switched off and on between two turns of StepAll is still in the list and must
    // not be added twice.
    if (!std::exchange(m_Listed, true)) {
        s_Animators->emplace_back(this);
    }
    EnterFirstStates();
}

void Animator::OnDisable() {
    // When just the component is switched off, the layers keep their place and their triggers, and
    // go on from there once it is enabled.
    if (Owner().ActiveInHierarchy()) {
        return;
    }
    LeaveStates();
    std::erase_if(m_Parameters, [](const Parameter& parameter) { return parameter.IsTrigger; });
}

void Animator::LeaveStates() {
    for (const auto& layer : m_Layers) {
        layer->Current = nullptr;
        layer->Winner = nullptr;
        // Makes CallUpTo stop if an event caused this, before anything uses the null Current.
        ++layer->Entries;
    }
}

void Animator::EnterFirstStates() {
    for (const auto& layer : m_Layers) {
        if (!layer->Current && !layer->States.empty()) {
            Enter(*layer, *layer->States.front(), 0);
        }
    }
}

// An empty list holds, which is how a Then without conditions is always taken. For If with a value
// of 1, (1 == 0) == false gives true.
bool Animator::Holds(const Conditions& conditions) const {
    return std::ranges::all_of(conditions, [this](const Condition& condition) {
        return (GetInteger(condition.Parameter) == condition.Value) == condition.Equal;
    });
}

// Counts only triggers that are set now. A rule that names an unset trigger is treated as an
// ordinary one.
bool Animator::NeedsTrigger(const Conditions& conditions) const {
    return std::ranges::any_of(m_Parameters, [&](const Parameter& parameter) {
        return parameter.IsTrigger && parameter.Value &&
               std::ranges::count(conditions, parameter.Name, &Condition::Parameter);
    });
}

// Marks the triggers named in the conditions but leaves them in place; ClearUsedTriggers removes
// them later.
void Animator::Take(Layer& layer, AnimatorState& state, const Conditions& conditions) {
    for (Parameter& parameter : m_Parameters) {
        parameter.Used |= parameter.IsTrigger && std::ranges::count(conditions, parameter.Name, &Condition::Parameter);
    }
    const bool instant = !state.m_InstantIf.empty() && GetBool(state.m_InstantIf);
    Enter(layer, state, instant ? state.m_Clip.Length() : 0);
    // Overrides the position that Enter worked out, so that a clip that jumps to its end still
    // calls its events from the first one on.
    layer.NextCall = 0;
}

/// Only once every layer has had its look, so that one trigger can move several.
void Animator::ClearUsedTriggers() {
    std::erase_if(m_Parameters, [](const Parameter& parameter) { return parameter.Used; });
}

void Animator::Enter(Layer& layer, AnimatorState& state, float time) {
    const auto& calls = state.m_Clip.m_Calls;
    layer.Current = &state;
    layer.Time = time;
    // Finds the first event at or after the given time, which relies on events sorted by time.
    // With events at 0, 0.1 and 0.2, entering at 0.1 gives index 1, so that one is still called.
    layer.NextCall = std::ranges::lower_bound(calls, time, {}, &Clip::Call::Time) - calls.begin();
    layer.Finished = false;
    ++layer.Entries;
    m_Changed = true;
    state.m_Clip.Begin();
    // Poses the objects at once rather than at the next step.
    state.m_Clip.Sample(time);
}

// Leaves out rules with a set trigger, which FollowRules handles itself, so the winner reflects
// lasting conditions.
AnimatorState* Animator::FindWinner(const Layer& layer) const {
    for (const auto& state : layer.States) {
        if (std::ranges::any_of(state->m_When,
                                [this](const auto& rule) { return Holds(rule) && !NeedsTrigger(rule); })) {
            return state.get();
        }
    }
    return nullptr;
}

void Animator::FollowRules(Layer& layer) {
    AnimatorState* winner = FindWinner(layer);
    // Recorded before the early returns below. If a From link or a trigger takes the layer now,
    // the change of winner is used up and doesn't move the layer on a later look.
    const bool isNewWinner = std::exchange(layer.Winner, winner) != winner;
    for (const auto& state : layer.States) {
        for (const AnimatorState::Link& link : state->m_From) {
            if (link.State == layer.Current->m_Name && Holds(link.Needs)) {
                return Take(layer, *state, link.Needs);
            }
        }
    }
    for (const auto& state : layer.States) {
        for (const Conditions& rule : state->m_When) {
            if (NeedsTrigger(rule) && Holds(rule)) {
                return Take(layer, *state, rule);
            }
        }
    }
    // A new winner that is already playing is not started again.
    if (isNewWinner && winner && winner != layer.Current) {
        Take(layer, *winner, {});
    }
}

bool Animator::FollowThen(Layer& layer) {
    for (const AnimatorState::Link& link : layer.Current->m_Then) {
        // A link to a state that this layer lacks is passed over.
        if (AnimatorState* next = layer.Find(link.State); next && Holds(link.Needs)) {
            Take(layer, *next, link.Needs);
            // This runs after Step has cleared its triggers, so those used here must go now or
            // they would fire again at the next look.
            ClearUsedTriggers();
            return true;
        }
    }
    return false;
}

bool Animator::CallUpTo(Layer& layer, float time) {
    const unsigned entries = layer.Entries;
    const auto& calls = layer.Current->m_Clip.m_Calls;
    while (layer.NextCall < calls.size() && calls[layer.NextCall].Time <= time) {
        // The index moves on before the event runs, so an event that re-enters the animator
        // doesn't find itself next in line.
        Guarded("an animation event", calls[layer.NextCall++].Run);
        if (layer.Entries != entries || !IsActiveAndEnabled()) {
            return false;
        }
    }
    return true;
}

void Animator::Advance(Layer& layer, float seconds) {
    // Sums of frame times fall a hair short of round numbers.
    constexpr float TOLERANCE = 1e-4f;
    // Each turn plays one clip to its end and hands on the rest. Beyond the limit the remaining
    // time is dropped: a looped clip of 0.1 seconds uses up 0.8 of a step of 1 second.
    for (int hop = 0; hop < MAX_HOPS; ++hop) {
        Clip& clip = layer.Current->m_Clip;
        if (!layer.Finished) {
            const float reached = layer.Time + seconds;
            const bool ended = reached >= clip.Length() - TOLERANCE;
            layer.Time = ended ? clip.Length() : reached;
            layer.Finished = ended && !clip.m_Looped;
            // A clip of 0.3 seconds at 0.25, moved by 0.1, reaches 0.35: it is shown at 0.3 and
            // 0.05 goes to the next state or the next loop.
            seconds = std::max(reached - clip.Length(), 0.0f);
            clip.Sample(layer.Time);
            // Events up to the end are called before a Then link or a new loop can reset the
            // position.
            if (!CallUpTo(layer, layer.Time) || !ended) {
                return;
            }
        }
        if (FollowThen(layer)) {
            continue;
        }
        // A looped clip without length would otherwise restart until the hops ran out.
        if (layer.Finished || clip.Length() <= 0) {
            return;
        }
        layer.Time = 0;
        layer.NextCall = 0;
    }
}

void Animator::Step(float seconds) {
    if (m_Changed) {
        // Gives a first state to layers that were added after the animator was enabled.
        EnterFirstStates();
        // Cleared before the rules run. A state they enter sets it again, so the next step looks
        // at the From links that leave that state.
        m_Changed = false;
        for (const auto& layer : m_Layers) {
            if (layer->Current) {
                FollowRules(*layer);
            }
        }
        ClearUsedTriggers();
    }
    // Goes by index and asks again each turn, because an event may add a layer or disable the
    // animator.
    for (std::size_t i = 0; i < m_Layers.size() && IsActiveAndEnabled(); ++i) {
        Layer& layer = *m_Layers[i];
        // A finished layer still needs a turn while it has Then links, whose conditions may come
        // to hold later.
        if (layer.Current && (!layer.Finished || !layer.Current->m_Then.empty())) {
            Advance(layer, seconds * Speed);
        }
    }
}

void Animator::StepAll() {
    auto& animators = *s_Animators;
    const float seconds = Clock::Delta();
    // One that an animation event enables joins this turn, so that it is never drawn unposed.
    for (std::size_t i = 0; i < animators.size(); ++i) {
        if (Animator* animator = animators[i]; animator && animator->IsActiveAndEnabled()) {
            Guarded("an animator", [&] { animator->Step(seconds); });
        }
    }
    // Removal waits until the loop by index is over. The assignment keeps m_Listed in step with
    // the list, so that OnEnable can add a removed animator again.
    std::erase_if(animators, [](Animator* animator) {
        return !animator || !(animator->m_Listed = animator->IsActiveAndEnabled());
    });
}

} // namespace Engine
