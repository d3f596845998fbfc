#pragma once
// How the backdrop and the camera answer the player.

#include "engine/engine.h"

class ConnectionLine;

/// Leans the backdrop in while the board is touched.
class Background : public Component {
public:
    static constexpr float ZOOM = 1.1f;
    static constexpr float ZOOM_TIME = 1;

    /// Whether the backdrop is between its two sizes.
    static bool IsTransitioning();

    // The later tween writes last and ends last, so neither needs to stop the other.
    void OnTouchBegan() { Tween::To(Prop::Scale(Owner()), ZOOM, ZOOM_TIME); }
    void OnTouchEnded() { Tween::To(Prop::Scale(Owner()), 1, ZOOM_TIME); }

private:
    void Awake() override { s_Layout = Owner(); }
    void OnEnable() override;

    static inline Ref<Object> s_Layout;
};

/// Sits on "Environment", and lets one level's backdrop dissolve into the next instead of cutting to it.
class BackdropDissolve : public Component {
public:
    /// Moves the pieces out, to lie over whatever comes next until they have faded.
    void ReleasePieces();

private:
    Ref<Object> m_Departing;
};

/// Keeps track of whether the board is touched. It does not move the camera.
class CameraFollow : public Component {
public:
    void OnTouchBegan() { IsTouching = true; }
    void OnTouchEnded() { IsTouching = false; }

    bool IsTouching = false;
    bool IsDragging = false;
    float MinOrthographicSize = 1;
    float MaxOrthographicSize = 1;
    float MaxMoveLength = 10;
    float ZoomSpeed = 0;
    float FollowSpeed = 0;
    Ref<Object> Target;
    float ZoomFactor = 0;

private:
    void Awake() override;
    void OnEnable() override;

    Ref<ConnectionLine> m_Line;
};
