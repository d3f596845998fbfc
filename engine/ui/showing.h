#pragma once
// Which camera shows what, and in which order. Drawing and ray tests both walk the tree with a Showing, so the
// pointer always finds what the eye sees on top:
//
//     void Visit(const Object& object, Showing showing) {
//         if (showing.Enter(object)) { ... for each child: Visit(child, showing); }
//     }

#include "engine/ui/canvas.h"

#include <compare>
#include <vector>

namespace Engine {

/// Within one view, greater is drawn later. Equal ones go by the order of the tree.
struct SortKey {
    int Layer = 0;
    int Order = 0;

    auto operator<=>(const SortKey&) const = default;
};

/// What an object inherits from the canvases above it.
class Showing {
public:
    /// The showing above a scene's root.
    Showing();
    /// The showing of one object, whether or not it is hidden.
    static Showing Of(const Object& object);

    /// Steps down to a child. False when the child is hidden with all below it: inactive, or a disabled canvas.
    bool Enter(const Object& object) {
        return object.ActiveSelf() && (!object.Visuals.Canvas || Enter(*object.Visuals.Canvas));
    }

    /// Drawn above every camera, in screen pixels.
    bool IsOverlay() const { return m_Mode == RenderMode::Overlay; }
    /// `object` is the one entered last.
    bool IsSeenBy(const Camera& camera, const Object& object) const {
        return m_Mode == RenderMode::World ? (camera.CullingMask >> object.Layer & 1) != 0 : m_Camera == &camera;
    }

    SortKey Sort;

private:
    bool Enter(const Canvas& canvas);

    RenderMode m_Mode = RenderMode::World;
    const Camera* m_Camera = nullptr;
    bool m_WithinCanvas = false;
};

/// The enabled cameras as they draw: those with a Target, then those that draw to the screen, each lot by Depth.
std::vector<Camera*> CamerasInDrawOrder();

} // namespace Engine
