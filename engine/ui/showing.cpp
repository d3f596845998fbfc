/*
 * Works out how an object is shown by entering the canvases above it from the root down, and lists
 * cameras back to front.
 */
#include "engine/ui/showing.h"

#include <algorithm>

namespace Engine {

Showing::Showing() : Sort{SortingLayers::Rank(SortingLayers::DEFAULT), 0} {}

Showing Showing::Of(const Object& object) {
    Showing showing = object.Parent() ? Of(*object.Parent()) : Showing();
    // Not through Visuals: the answer is also wanted for objects that have yet to wake.
    if (const Canvas* canvas = object.Get<Canvas>()) {
        showing.Enter(*canvas);
    }
    return showing;
}

bool Showing::Enter(const Canvas& canvas) {
    // Mode and camera come from the outermost canvas; one inside it can change only the sorting.
    if (!m_WithinCanvas) {
        m_Mode = canvas.EffectiveMode();
        m_Camera = m_Mode == RenderMode::Camera ? canvas.Camera.Get() : nullptr;
    }
    if (!m_WithinCanvas || canvas.OverrideSorting) {
        Sort = {SortingLayers::Rank(canvas.SortingLayer), canvas.SortingOrder};
    }
    m_WithinCanvas = true;
    return canvas.Enabled();
}

std::vector<Camera*> CamerasInDrawOrder() {
    std::vector<Camera*> cameras = Camera::All();
    // Stable, so both lots keep the order in which Camera::All gives them.
    std::stable_partition(cameras.begin(), cameras.end(),
                          [](const Camera* camera) { return camera->Target != nullptr; });
    return cameras;
}

} // namespace Engine
