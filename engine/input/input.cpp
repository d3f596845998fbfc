/*
 * Collects input events as they are queued and shows them to the game one frame at a time. Step
 * makes the gathered keys, text and wheel current for one frame, then plays pointer changes in
 * order up to a press or release. Later changes stay queued.
 */
#include "engine/input/input.h"

#include "engine/core/application.h"

#include <deque>
#include <vector>

namespace Engine::Input {
namespace {

enum class Motion { Move, Press, Release };

struct PointerChange {
    Motion Kind;
    Vec2 Position;
};

/// What happened in one frame, apart from the pointer.
struct Keys {
    std::vector<Key> Pressed;
    std::string Text;
    float Wheel = 0;
};

struct State {
    std::deque<PointerChange> Queue;
    Vec2 Position{0, 0};
    std::vector<Vec2> Path;
    bool Held = false;
    bool Pressed = false;
    bool Released = false;
    Keys Now;
    Keys Next;
};

PerRun<State> s_State;

// A press and release queued together take two steps: the first reports Pressed and Held, the
// second Released. A quick click is thus never lost.
void StepPointer(State& state) {
    state.Pressed = false;
    state.Released = false;
    state.Path.clear();
    bool dragged = false;
    while (!state.Queue.empty() && !state.Pressed && !state.Released) {
        const PointerChange change = state.Queue.front();
        // The last stretch of a drag is seen with the button still down, or a flick would lose its end.
        if (change.Kind == Motion::Release && dragged) {
            return;
        }
        state.Queue.pop_front();
        // Must come before the two are updated, as it compares the new position with the old and
        // needs the button's earlier state.
        dragged = state.Held && (dragged || change.Position != state.Position);
        state.Position = change.Position;
        state.Path.push_back(change.Position);
        // A press while held, or a release while not, counts as a mere move and does not end the
        // loop.
        state.Pressed = change.Kind == Motion::Press && !state.Held;
        state.Released = change.Kind == Motion::Release && state.Held;
        state.Held = (state.Held || state.Pressed) && !state.Released;
    }
}

} // namespace

Vec2 PointerPosition() {
    return s_State->Position;
}

const std::vector<Vec2>& PointerPath() {
    return s_State->Path;
}

bool PointerPressed() {
    return s_State->Pressed;
}

bool PointerHeld() {
    return s_State->Held;
}

bool PointerReleased() {
    return s_State->Released;
}

float Wheel() {
    return s_State->Now.Wheel;
}

bool KeyPressed(Key key) {
    // Repeated presses within a frame count as one.
    return std::ranges::count(s_State->Now.Pressed, key) > 0;
}

const std::string& TypedText() {
    return s_State->Now.Text;
}

void QueueMove(Vec2 position) {
    s_State->Queue.push_back({Motion::Move, position});
}

void QueuePress(Vec2 position) {
    s_State->Queue.push_back({Motion::Press, position});
}

void QueueRelease(Vec2 position) {
    s_State->Queue.push_back({Motion::Release, position});
}

void QueueWheel(float notches) {
    s_State->Next.Wheel += notches;
}

void QueueKey(Key key) {
    // Back works for everyone, other keys only for developers.
    if (key == Key::Back || Application::IsDeveloper()) {
        s_State->Next.Pressed.push_back(key);
    }
}

void QueueText(const std::string& text) {
    if (Application::IsDeveloper()) {
        s_State->Next.Text += text;
    }
}

void Step() {
    State& state = *s_State;
    // Also empties Next, so that nothing is reported twice.
    state.Now = std::exchange(state.Next, {});
    StepPointer(state);
}

} // namespace Engine::Input
