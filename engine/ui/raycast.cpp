/*
 * Finds what lies under a screen point, and converts between the screen and the world as an object
 * is shown. Ray turns the point into one view per camera plus the overlay, then walks the scenes
 * once with a Showing, keeping a stack of the masks above the current object. Hits are sorted into
 * drawing order and handed back in reverse. The conversions go by the topmost camera that shows
 * the object.
 */
#include "engine/render/graphic.h"
#include "engine/scene/scenes.h"
#include "engine/ui/pointer.h"
#include "engine/ui/showing.h"

#include <algorithm>
#include <ranges>

namespace Engine {
namespace {

bool Covers(const Object& object, Vec2 world) {
    const Rect rect = object.LocalRect();
    // Size and flatness are tested before ToLocal, which has to undo the transform.
    return rect.Width() > 0 && rect.Height() > 0 && !object.LocalToWorld().IsFlat() &&
           rect.Contains(object.ToLocal(world));
}

// A refusal here cuts off the object and everything below it, since Visit returns before reaching
// the children.
bool LetsPointerIn(const Object::Parts& parts) {
    return (!parts.Group || (parts.Group->BlocksRaycasts && parts.Group->Alpha > 0)) &&
           (!parts.Canvas || parts.Canvas->ReceivesPointer);
}

/// One ray test: a single walk of the tree, for all cameras at once.
class Ray {
public:
    explicit Ray(Vec2 screenPoint) {
        for (Camera* camera : CamerasInDrawOrder()) {
            m_Views.push_back({camera, camera->ScreenToWorld(screenPoint)});
        }
        // The overlay comes last because it is on top; its world is the screen itself, so the
        // point needs no conversion.
        m_Views.push_back({nullptr, screenPoint});
    }

    std::vector<RayHit> Cast() {
        for (Object* root : Scenes::Roots()) {
            Visit(*root, Showing());
        }
        // Stable, so equal keys keep tree order: siblings A and B come out as B, A once reversed.
        std::ranges::stable_sort(m_Found, {}, [](const Found& found) { return std::pair(found.View, found.Sort); });
        std::vector<RayHit> hits;
        for (const Found& found : std::views::reverse(m_Found)) {
            hits.push_back({found.Target, m_Views[found.View].Camera});
        }
        return hits;
    }

private:
    struct View {
        Engine::Camera* Camera; ///< none for the overlay
        Vec2 Point;
    };
    struct Found {
        Object* Target;
        int View;
        SortKey Sort;
    };

    // The showing is passed by value, so what a canvas changes reaches its children but not its
    // siblings.
    void Visit(Object& object, Showing showing) {
        const Object::Parts& parts = object.Visuals;
        if (!showing.Enter(object) || !LetsPointerIn(parts)) {
            return;
        }
        if (parts.PointerTarget || (parts.Graphic && parts.Graphic->RaycastTarget)) {
            Test(object, showing);
        }
        // Pushed after the object's own test, so a mask does not mask itself.
        if (parts.Mask) {
            m_Masks.push_back(&object);
        }
        for (int i = 0; i < object.ChildCount(); ++i) {
            Visit(object.ChildAt(i), showing);
        }
        if (parts.Mask) {
            m_Masks.pop_back();
        }
    }

    /// An object that several cameras show is found once, in the topmost view where it is under the point.
    void Test(Object& object, const Showing& showing) {
        for (int index = static_cast<int>(m_Views.size()) - 1; index >= 0; --index) {
            const View& view = m_Views[index];
            const bool shown = view.Camera ? showing.IsSeenBy(*view.Camera, object) : showing.IsOverlay();
            if (shown && Covers(object, view.Point) && !IsMaskedOut(object, view.Point)) {
                m_Found.push_back({&object, index, showing.Sort});
                return;
            }
        }
    }

    bool IsMaskedOut(const Object& object, Vec2 point) const {
        // An object without a graphic counts as maskable, and a point outside just one of the
        // masks above is enough to hide it.
        const bool maskable = !object.Visuals.Graphic || object.Visuals.Graphic->Maskable;
        return maskable && std::ranges::any_of(m_Masks, [&](const Object* mask) { return !Covers(*mask, point); });
    }

    std::vector<View> m_Views; ///< back to front
    std::vector<const Object*> m_Masks;
    std::vector<Found> m_Found;
};

} // namespace

std::vector<RayHit> EventSystem::RaycastAll(Vec2 screenPoint) {
    return Ray(screenPoint).Cast();
}

Camera* EventSystem::CameraOf(const Object& object) {
    const Showing showing = Showing::Of(object);
    const std::vector<Camera*> cameras = CamerasInDrawOrder();
    // On an overlay canvas the showing has no camera, so IsSeenBy fails for each one and the
    // result is null.
    const auto topmost = std::find_if(cameras.rbegin(), cameras.rend(),
                                      [&](const Camera* camera) { return showing.IsSeenBy(*camera, object); });
    return topmost == cameras.rend() ? nullptr : *topmost;
}

Vec2 EventSystem::WorldToScreen(const Object& object, Vec2 world) {
    const Camera* camera = CameraOf(object);
    return camera ? camera->WorldToScreen(world) : world;
}

Vec2 EventSystem::ScreenToWorld(const Object& object, Vec2 screen) {
    const Camera* camera = CameraOf(object);
    return camera ? camera->ScreenToWorld(screen) : screen;
}

Rect EventSystem::ScreenRect(const Object& object) {
    const Rect world = object.WorldRect();
    return {WorldToScreen(object, world.Min), WorldToScreen(object, world.Max)};
}

} // namespace Engine
