#pragma once
// Turns the pointer into touch events, once a frame. Positions are screen pixels; the travel of a click or a swipe is
// measured in fractions of the screen's width and height.

#include "engine/engine.h"
#include "framework/core/scene_singleton.h"

enum class SwipeDirection { Left = 0, Right = 1, Up = 2, Down = 3 };

class InputManager : public SceneSingleton<InputManager> {
public:
    static inline Event<> OnStartTouch;
    /// On every later frame of the press, followed by OnDrag with that frame's movement.
    static inline Event<> OnTouch;
    static inline Event<Vec2> OnDrag;
    // A release raises these in this order. One that was missed while input was off raises only OnEndTouch.
    static inline Event<> OnClick;
    static inline Event<SwipeDirection> OnSwipe;
    static inline Event<Vec2> OnEndTouch;
    /// The developer key, on a frame in which the pointer rests.
    static inline Event<Key> OnKeyDown;

    /// While input is off no event is raised.
    static void InputEnabled(bool enabled) { Instance()->RegisterInput = enabled; }

    Vec2 GetInputPosition() const { return Input::PointerPosition(); }
    /// The way by which it got there in this frame.
    const std::vector<Vec2>& GetInputPath() const { return Input::PointerPath(); }

    /// The longest press, in seconds, and the longest travel of a click.
    float MouseClickDelay = 0.5f;
    float MouseClickDistance = 0.01f;
    /// The shortest travel, and the longest press, of a swipe.
    float SwipeTreshold = 0.1f;
    float SwipeDelay = 0.5f;
    bool RegisterInput = true;

private:
    void Update() override;

    void Press();
    void Hold();
    void Release();
    void EndTouch();

    double MouseDownTime = 0;
    Vec2 MouseDownPosition{0, 0};
    Vec2 LastMousePosition{0, 0};
    Vec2 MouseDelta{0, 0};
    bool Touching = false;
};
