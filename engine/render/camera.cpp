/*
 * Keeps the enabled cameras and blooms in lists, in the order of enabling, and converts between
 * screen, viewport and world positions. OnEnable and OnDisable alone change the lists, which the
 * static lookups read. The conversions start from ViewRect, computed anew at each call, so they
 * follow the owner's position at once.
 */
#include "engine/render/camera.h"

#include "engine/core/application.h"

#include <algorithm>

namespace Engine {
namespace {

PerRun<std::vector<Camera*>> s_Cameras;
PerRun<std::vector<Bloom*>> s_Blooms;

} // namespace

Camera::Camera(const Setup& setup)
    : OrthographicSize(setup.OrthographicSize),
      Depth(setup.Depth),
      CullingMask(setup.CullingMask),
      Background(setup.Background) {}

Camera* Camera::Main() {
    const auto main = std::ranges::find_if(*s_Cameras, [](Camera* camera) { return camera->Owner().Tag == MAIN_TAG; });
    return main == s_Cameras->end() ? nullptr : *main;
}

std::vector<Camera*> Camera::All() {
    std::vector<Camera*> cameras = *s_Cameras;
    // Sorts a copy: equal depths stay in the order of enabling, and the list itself keeps that
    // order for Main.
    std::ranges::stable_sort(cameras, {}, &Camera::Depth);
    return cameras;
}

Vec2 Camera::PixelSize() const {
    return Target ? Vec2(Target->Size) : Screen::Size();
}

float Camera::Aspect() const {
    const Vec2 size = PixelSize();
    return size.x / size.y;
}

Rect Camera::ViewRect() const {
    const Vec2 centre = Owner().Position();
    // With OrthographicSize 5 and a target of 1600 by 800, the aspect is 2 and the view 20 by 10
    // units.
    const Vec2 half(OrthographicSize * Aspect(), OrthographicSize);
    return {centre - half, centre + half};
}

Vec2 Camera::ScreenToWorld(Vec2 screen) const {
    const Rect view = ViewRect();
    return view.Min + screen / Screen::Size() * view.Size();
}

Vec2 Camera::WorldToScreen(Vec2 world) const {
    return WorldToViewport(world) * Screen::Size();
}

Vec2 Camera::WorldToViewport(Vec2 world) const {
    const Rect view = ViewRect();
    return (world - view.Min) / view.Size();
}

void Camera::OnEnable() {
    s_Cameras->push_back(this);
}

void Camera::OnDisable() {
    std::erase(*s_Cameras, this);
}

Bloom* Bloom::Current() {
    return s_Blooms->empty() ? nullptr : s_Blooms->front();
}

void Bloom::OnEnable() {
    s_Blooms->push_back(this);
}

void Bloom::OnDisable() {
    std::erase(*s_Blooms, this);
}

} // namespace Engine
