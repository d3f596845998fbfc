/*
 * Sorts each frame into press, hold, release or rest and raises the events for it. A press stores
 * the time and place that the release measures against, while LastMousePosition passes from frame
 * to frame to give the movement. Touching stays set from press to end, so a resting pointer can
 * still close a touch whose release was not seen.
 */
#include "gameplay/input/input_manager.h"

namespace {

SwipeDirection DirectionOf(Vec2 travel) {
    if (std::abs(travel.x) > std::abs(travel.y)) {
        return travel.x > 0 ? SwipeDirection::Right : SwipeDirection::Left;
    }
    return travel.y > 0 ? SwipeDirection::Up : SwipeDirection::Down;
}

} // namespace

void InputManager::Update() {
    if (!RegisterInput) {
        return;
    }
    if (Input::PointerPressed()) {
        Press();
    } else if (Input::PointerHeld()) {
        Hold();
    } else if (Input::PointerReleased()) {
        Release();
    } else {
        if (Touching) {
            EndTouch();
        }
        if (Input::KeyPressed(Key::F)) {
            OnKeyDown.Raise(Key::F);
        }
    }
}

void InputManager::Press() {
    OnStartTouch.Raise();
    MouseDownTime = Clock::Time();
    MouseDownPosition = GetInputPosition();
    LastMousePosition = MouseDownPosition;
    Touching = true;
}

void InputManager::Hold() {
    MouseDelta = GetInputPosition() - LastMousePosition;
    LastMousePosition = GetInputPosition();
    OnTouch.Raise();
    OnDrag.Raise(MouseDelta);
}

void InputManager::Release() {
    MouseDelta = GetInputPosition() - LastMousePosition;
    const auto elapsed = static_cast<float>(Clock::Time() - MouseDownTime);
    // On a screen of 1000 by 2000, 100 pixels right and 100 up give (0.1, 0.05), a length of about
    // 0.112: a swipe to the right by default.
    const Vec2 travel = (GetInputPosition() - MouseDownPosition) / Screen::Size();
    const float distance = glm::length(travel);

    if (elapsed <= MouseClickDelay && distance <= MouseClickDistance) {
        OnClick.Raise();
    }
    // The last test matters if SwipeTreshold is 0: a press without travel has no direction, and
    // DirectionOf would answer Down.
    if (elapsed <= SwipeDelay && distance >= SwipeTreshold && distance > 0) {
        OnSwipe.Raise(DirectionOf(travel));
    }
    EndTouch();
}

void InputManager::EndTouch() {
    OnEndTouch.Raise(MouseDelta);
    Touching = false;
}
