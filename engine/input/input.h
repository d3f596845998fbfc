#pragma once
// The pointer and the keys as they stand in this frame. Devices queue what happens; a frame takes at most one press
// or release from the queue, so even the quickest tap is seen as a press and then a release.

#include "engine/math/math.h"

#include <string>
#include <vector>

namespace Engine {

/// Back is Escape or the mouse's back button. Every other key arrives only in developer mode.
enum class Key {
    Back,
    F,
    I,
    R,
    SecondaryButton,
    Space,
    Enter,
    Backspace,
    Delete,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    Tab
};

namespace Input {

/// In logical screen pixels.
Vec2 PointerPosition();
/// Every place that the pointer was reported at since the last frame, oldest first; empty when it rested.
const std::vector<Vec2>& PointerPath();
bool PointerPressed();
/// True from the frame of the press up to, but not in, the frame of the release.
bool PointerHeld();
bool PointerReleased();
/// Notches of the mouse wheel, positive away from the user.
float Wheel();
bool KeyPressed(Key key);
/// What was typed, in developer mode.
const std::string& TypedText();

/// For devices, and for whatever stands in for a player.
void QueueMove(Vec2 position);
void QueuePress(Vec2 position);
void QueueRelease(Vec2 position);
void QueueWheel(float notches);
void QueueKey(Key key);
void QueueText(const std::string& text);

/// For the host.
void Step();

} // namespace Input
} // namespace Engine
