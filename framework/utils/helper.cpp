/*
 * Tests a straight path for images that block it, and changes layers, scales, rectangle edges and
 * text. The path test turns each world point into a screen point and goes through the raycast's
 * hits in order; the first image that is opaque at the point decides by its tag. The edge setters
 * only hand over to the rectangle extensions.
 */
#include "framework/utils/helper.h"

#include "framework/utils/rect_extensions.h"

#include <regex>

namespace Orvane::Utils {
namespace {

using Edges = PorthavenGames::Utils::RectTransformExtensions;

bool IsOpaqueAt(const Image& image, Vec2 world) {
    const Rect rect = image.Owner().LocalRect();
    const Vec2 texels = image.Sprite.Size();
    // A point 25 units into a rectangle 100 wide, over a sprite of 64 texels, falls on texel 16.
    const Vec2 texel = (image.Owner().ToLocal(world) - rect.Min) * texels / rect.Size();
    // The far edge works out as texel 64 where the last is 63, hence the clamp before the lookup.
    const Int2 whole(glm::max(glm::min(texel, texels - 1.0f), 0.0f));
    return image.Sprite.AlphaAt(whole.x, whole.y) > 0;
}

bool Passes(Vec2 screenPoint, std::string_view objectTag) {
    for (const RayHit& hit : EventSystem::RaycastAll(screenPoint)) {
        const Image* image = hit.Target->Get<Image>();
        if (!image) {
            continue;
        }
        // An image without a sprite has no alpha to look up and blocks the point, whatever its
        // tag.
        if (!image->Sprite) {
            return false;
        }
        if (IsOpaqueAt(*image, hit.Camera ? hit.Camera->ScreenToWorld(screenPoint) : screenPoint)) {
            return hit.Target->Tag == objectTag;
        }
    }
    return true;
}

} // namespace

bool Helper::DetectObjectTo(Vec2 from, Vec2 to, std::string_view objectTag, float stepSize) {
    const Ref<Camera> camera = Camera::Main();
    Vec2 point = from;
    // The test comes before the move, so `from` is checked even when it equals `to`. The walk ends
    // only on reaching `to` exactly, which needs a step above 0.
    do {
        if (!Passes(camera->WorldToScreen(point), objectTag)) {
            return false;
        }
        point = MoveTowards(point, to, stepSize);
    } while (point != to);
    return true;
}

void Helper::ChangeLayer(Object& root, std::string_view layerName) {
    root.Layer = Layers::Named(layerName);
    for (Object* child : root.Children()) {
        ChangeLayer(*child, layerName);
    }
}

Vec2 Helper::GetLocalScale(Object& object, Vec2 worldScale) {
    const Vec2 own = object.Scale();
    // With its own scale at 1, the object's world scale is what its parents contribute. Parents
    // that double it turn a wanted 3 into 1.5. The own scale is put back before the result is
    // returned.
    object.SetScale(1);
    const Vec2 inherited = object.WorldScale();
    object.SetScale(own);
    return worldScale / inherited;
}

void Helper::SetLeft(Object& rect, float left) {
    Edges::SetLeft(rect, left);
}

void Helper::SetRight(Object& rect, float right) {
    Edges::SetRight(rect, right);
}

void Helper::SetTop(Object& rect, float top) {
    Edges::SetTop(rect, top);
}

void Helper::SetBottom(Object& rect, float bottom) {
    Edges::SetBottom(rect, bottom);
}

std::string Helper::StripText(const std::string& input, const std::string& pattern) {
    // The expression is compiled on each call, and a malformed one throws std::regex_error.
    return std::regex_replace(input, std::regex(pattern), "");
}

} // namespace Orvane::Utils
