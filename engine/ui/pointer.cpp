/*
 * Turns the pointer's state into enter, exit, press, drag, click and wheel events, one step at a
 * time. A step finds the topmost thing under the pointer and settles the hover first, because a
 * press takes the hovered target. Press also picks the nearest target that takes drags, so a
 * button in a scroll view can be pressed while the view waits to take over. Hover, press and drag
 * are remembered between steps, and Tell drops events for targets that have gone or been disabled.
 */
#include "engine/ui/pointer.h"

#include "engine/input/input.h"
#include "engine/ui/canvas.h"

namespace Engine {
namespace {

/// In screen pixels: a finger that means to tap still wanders about this far.
constexpr float DRAG_THRESHOLD = 20;

template <class Wanted>
PointerTarget* NearestTarget(const Object* object, const Wanted& wanted) {
    for (; object; object = object->Parent()) {
        if (PointerTarget* target = object->Visuals.PointerTarget; target && wanted(*target)) {
            return target;
        }
    }
    return nullptr;
}

/// Turns the pointer's state into events. A handler may destroy or disable anything, so targets are held as Refs.
class PointerRouter {
public:
    void Step() {
        // Comes before the next line, while Position still holds the previous step's value.
        m_Event.Delta = Input::PointerPosition() - m_Event.Position;
        m_Event.Position = Input::PointerPosition();
        if (!EventSystem::Enabled) {
            Abandon();
            return;
        }
        const bool pressing = Input::PointerHeld() || Input::PointerPressed() || Input::PointerReleased();
        // Idle frames cost no ray test; something that moves under a resting pointer is noticed
        // once the pointer next acts.
        if (!pressing && m_Event.Delta == Vec2() && Input::Wheel() == 0) {
            return;
        }

        const std::vector<RayHit> hits = EventSystem::RaycastAll(m_Event.Position);
        const Ref<Object> topmost = hits.empty() ? nullptr : hits.front().Target;
        Hover(NearestTarget(topmost, [](const PointerTarget&) { return true; }));
        if (Input::PointerPressed()) {
            Press(topmost);
        } else if (pressing && m_Event.Delta != Vec2()) {
            Drag();
        }
        if (Input::PointerReleased()) {
            Release();
        }
        if (Input::Wheel() != 0) {
            Spin(topmost);
        }
    }

private:
    using PointerSignal = Event<const PointerEvent&> PointerTarget::*;

    void Tell(PointerTarget* target, PointerSignal signal) const {
        if (target && target->IsActiveAndEnabled()) {
            (target->*signal).Raise(m_Event);
        }
    }

    void Hover(Ref<PointerTarget> target) {
        if (m_Hovered.Get() != target.Get()) {
            // m_Hovered already holds the new target while the OnExit handlers run.
            Tell(std::exchange(m_Hovered, target), &PointerTarget::OnExit);
            Tell(target, &PointerTarget::OnEnter);
        }
    }

    void Press(const Object* topmost) {
        m_Event.PressPosition = m_Event.Position;
        m_Dragging = false;
        m_Dragged = NearestTarget(topmost, [](const PointerTarget& t) { return t.TakesDrags && t.IsInteractable(); });
        // If the nearest target is not interactable nothing is pressed; the press does not go on
        // to one above it.
        m_Pressed = m_Hovered && m_Hovered->IsInteractable() ? m_Hovered : nullptr;
        Tell(m_Pressed, &PointerTarget::OnDown);
    }

    void Drag() {
        // Measured in a straight line from the press: (12, 16) away is exactly 20 and not yet a
        // drag, (15, 15) is about 21.2 and is.
        if (m_Dragged && !m_Dragging && glm::distance(m_Event.Position, m_Event.PressPosition) > DRAG_THRESHOLD) {
            m_Dragging = true;
            if (m_Pressed.Get() != m_Dragged.Get()) {
                // Another target takes over, so the pressed one hears OnUp now and, being
                // forgotten, gets no click later.
                Tell(std::exchange(m_Pressed, nullptr), &PointerTarget::OnUp);
            }
            Tell(m_Dragged, &PointerTarget::OnBeginDrag);
        }
        if (m_Dragging) {
            Tell(m_Dragged, &PointerTarget::OnDrag);
        }
    }

    void Release() {
        // Worked out before EndPress, which clears the state it depends on.
        const Ref<PointerTarget> clicked = !m_Dragging && m_Pressed.Get() == m_Hovered.Get() ? m_Pressed : nullptr;
        EndPress();
        // The OnUp handlers have just run and may have disabled or destroyed it.
        if (clicked && clicked->IsActiveAndEnabled() && clicked->IsInteractable()) {
            clicked->OnClick.Raise();
        }
    }

    void EndPress() {
        Tell(std::exchange(m_Pressed, nullptr), &PointerTarget::OnUp);
        const Ref<PointerTarget> dragged = std::exchange(m_Dragged, nullptr);
        if (std::exchange(m_Dragging, false)) {
            Tell(dragged, &PointerTarget::OnEndDrag);
        }
    }

    /// What was under way is ended without a click, so that no button stays down.
    void Abandon() {
        EndPress();
        Hover(nullptr);
    }

    static void Spin(const Object* topmost) {
        const auto listens = [](const PointerTarget& t) { return !t.OnWheel.IsEmpty() && t.IsInteractable(); };
        if (PointerTarget* target = NearestTarget(topmost, listens)) {
            target->OnWheel.Raise(Input::Wheel());
        }
    }

    PointerEvent m_Event;
    Ref<PointerTarget> m_Hovered;
    Ref<PointerTarget> m_Pressed;
    Ref<PointerTarget> m_Dragged;
    bool m_Dragging = false;
};

PerRun<PointerRouter> s_Router;

} // namespace

bool PointerTarget::IsInteractable() const {
    // Every group up to the root counts, so an inner one cannot undo an outer one.
    for (const Object* object = &Owner(); object; object = object->Parent()) {
        if (object->Visuals.Group && !object->Visuals.Group->Interactable) {
            return false;
        }
    }
    return Interactable;
}

void PointerTarget::OnEnable() {
    Owner().Visuals.PointerTarget = this;
}

void PointerTarget::OnDisable() {
    // Another target may have registered on the same object since; its entry is left alone.
    if (Owner().Visuals.PointerTarget == this) {
        Owner().Visuals.PointerTarget = nullptr;
    }
}

void EventSystem::Step() {
    s_Router->Step();
}

} // namespace Engine
