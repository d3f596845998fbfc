/*
 * Converts screen points to world points through the main camera, then places or scales the object
 * once by them, so later camera or screen changes are not followed.
 */
#include "framework/screen/screen_placing.h"

namespace {

Vec2 InWorld(Int2 screenPoint) {
    return Ref(Camera::Main())->ScreenToWorld(screenPoint);
}

} // namespace

void ToCenterOfScreen::Start() {
    const Vec2 centre = InWorld({Screen::Width() / 2, Screen::Height() / 2});
    const Vec2 own = Owner().Position();
    Owner().SetPosition(CenterAxis == CenterAxis::X ? Vec2(centre.x, own.y) : Vec2(own.x, centre.y));
}

namespace Orvane::Utils {

void ObjectScreenAnchor::Initialize(AnchorPosition position) {
    const int width = Screen::Width();
    const int height = Screen::Height();
    // The order must match AnchorPosition, whose value is the index; at() throws for a value
    // outside it.
    const std::array<Int2, 4> points{{{0, height}, {width, 0}, {width / 2, 0}, {0, height / 2}}};
    Owner().SetPosition(InWorld(points.at(static_cast<std::size_t>(position))));
    Destroy();
}

void ObjectScreenResize::Initialize(Vec2 rightPointOnLevel) {
    // With the screen's right edge at world x 5 and the point at 4, the scale is 1.25. The point's
    // x must not be 0.
    Owner().SetScale(InWorld({Screen::Width(), Screen::Height()}).x / rightPointOnLevel.x);
    Destroy();
}

} // namespace Orvane::Utils
