#pragma once
// The effects that live inside a cell. Each finds its cell among its parents, unless the template names it.

#include "engine/engine.h"

class INode;

/// Blinks the whole cell red three times, and leaves it in the colours of the mood.
class WrongConnectionEffect : public Component {
public:
    static constexpr float BLINK_TIME = 0.25f;

    void Play();
    Routine BlinkConnector(float blinkTime);

    Ref<INode> Parent;

private:
    void Awake() override;
};

/// Passes the cell's state on to the animator of its light. Both are on this object, unless set.
class NodeLight : public Component {
public:
    static constexpr std::string_view EnergizedKey = "Energized";
    static constexpr std::string_view ActiveKey = "Active";
    static constexpr std::string_view OverloadKey = "Overload";

    void SetEnerrgized(bool energized) { Animator->SetBool(EnergizedKey, energized); }
    void SetActive(bool active) { Animator->SetBool(ActiveKey, active); }
    void SetOverload(bool overload) { Animator->SetBool(OverloadKey, overload); }

    Ref<INode> Parent;
    Ref<Engine::Animator> Animator;
    Ref<Engine::Light> Light;

    // The light's looks are up to its animator; these are the measures for a template to go by.
    bool Energized = false;
    float NonEnergizedIntenisty = 0.75f;
    float NonEnergizedOuterRadius = 1.5f;
    float EnergizedIntensity = 1.5f;
    float EnergizedOuterRadius = 2;

private:
    void Awake() override;
    void OnEnable() override;
};
