#pragma once
// The pointer meets the interface. In each frame in which it does anything, before any Update, the topmost thing under
// it is found, and the nearest PointerTarget at or above that in the tree is told what happens.

#include "engine/core/event.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"

#include <vector>

namespace Engine {

struct PointerEvent {
    /// In screen pixels.
    Vec2 Position;
    Vec2 Delta;
    Vec2 PressPosition;
};

/// Makes its object's rectangle something to point at; it needs no graphic.
class PointerTarget : public Component {
public:
    Event<const PointerEvent&> OnEnter;
    Event<const PointerEvent&> OnExit;
    Event<const PointerEvent&> OnDown;
    /// To the target that was pressed, wherever the pointer is by then; early, if another's drag takes the press.
    Event<const PointerEvent&> OnUp;
    /// After OnUp, when the release is over the same target and no drag has taken the press.
    Event<> OnClick;

    /// A target that takes drags receives those that begin on it or below it, once the pointer has moved a little.
    bool TakesDrags = false;
    Event<const PointerEvent&> OnBeginDrag;
    Event<const PointerEvent&> OnDrag;
    Event<const PointerEvent&> OnEndDrag;
    /// Notches of the wheel go to the nearest target that has a handler for them.
    Event<float> OnWheel;

    /// When false it is told of no press, but still hides what lies beneath.
    bool Interactable = true;
    /// Interactable, and in no group that is not.
    bool IsInteractable() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

struct RayHit {
    Object* Target = nullptr;
    /// The camera that shows the target; none on an overlay canvas.
    Engine::Camera* Camera = nullptr;
};

namespace EventSystem {

/// When false, a press under way ends without a click, and no target is told anything more. Ray tests still answer.
inline PerRun<bool> Enabled{true};

/// Every pointer target and raycast-target graphic under a screen point, topmost first, as the enabled cameras and
/// canvases show them. A camera that draws into a texture is taken to cover the screen.
std::vector<RayHit> RaycastAll(Vec2 screenPoint);

/// The camera that shows an object; none on an overlay canvas, or when no camera does.
Camera* CameraOf(const Object& object);
/// Between the screen and the world as it is shown for this object.
Vec2 WorldToScreen(const Object& object, Vec2 world);
Vec2 ScreenToWorld(const Object& object, Vec2 screen);
/// Where an object's rectangle appears on the screen.
Rect ScreenRect(const Object& object);

/// For the host.
void Step();

} // namespace EventSystem
} // namespace Engine
