#pragma once

#include "engine/engine.h"
#include "flow/game/level_end_data.h"

class EndLevelViewController;
class InfiniteEndLevelViewController;

/// On the gameplay camera. A while after a level is won it lifts the view off the board and opens the result screen
/// that suits the level. The tutorial has none.
class EndLevelAnimation final : public Component {
public:
    // The bools of the camera's animator.
    static constexpr std::string_view TRIGGER_RESET = "Reset";
    static constexpr std::string_view TRIGGER_TRANSITION = "Transition";
    static constexpr Vec2 CAMERA_RISE{0, 7};

    void ResetCamera();

    Ref<::EndLevelViewController> EndLevelViewController;
    Ref<::InfiniteEndLevelViewController> InfiniteEndLevelViewController;
    /// Read once, when it wakes.
    float ActivationDelay = 2;

private:
    void Awake() override;
    void OnEnable() override;

    void OnLevelComplete(const LevelEndData& data);
    Routine OpenResults(LevelEndData data);
    void SetRaised(bool raised);

    Ref<Animator> m_CameraAnimator;
    Seconds m_ActivationWait{0};
    RoutineHandle m_Opening;
};
