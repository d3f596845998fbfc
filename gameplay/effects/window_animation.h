#pragma once

#include "engine/engine.h"

/// A scenery window that lights up, a little out of step with its neighbours, when a level is won.
class WindowAnimation : public Component {
public:
    static constexpr std::string_view COMPLETE = "Window_Light";
    static constexpr std::string_view IDLE = "Window_Idle";

    void OnReset();

    float ANIMATION_DELAY = 0.75f;

private:
    void Awake() override { m_Animator = Owner().Get<Animator>(); }
    void OnEnable() override;
    void OnLevelComplete() { StartRoutine(LightUp()); }
    Routine LightUp();

    Ref<Animator> m_Animator;
};
