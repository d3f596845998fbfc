/*
 * Fits outermost canvases to the screen or to their camera's view, and ranks sorting layers.
 * FitToView picks the view, asks an enabled CanvasScaler beside it for the pixels per unit, and
 * has Cover set the object's size and scale. The lists above the functions last for one run:
 * enabled canvases join and leave theirs as they are switched, while scalers enter theirs on
 * construction.
 */
#include "engine/ui/canvas.h"

#include "engine/core/application.h"

#include <algorithm>

namespace Engine {
namespace {

PerRun<std::vector<std::string>> s_LayerNames;
PerRun<std::vector<Canvas*>> s_Canvases;
PerRun<std::vector<Ref<CanvasScaler>>> s_Scalers;

/// Makes an object of that size cover a rectangle of the world. It is left alone if it already does, because
/// moving it would have everything below it worked out again.
void Cover(Object& object, Vec2 size, const Rect& view) {
    // The view is in world units, so it is first brought into the parent's space. The place is
    // then given from the centre of the parent's rectangle.
    const Affine toParent = object.Parent() ? object.Parent()->LocalToWorld().Inverse() : Affine();
    const Rect area = toParent.Bounds(view);
    const Vec2 scale = area.Size() / size;
    const Vec2 anchorPoint = object.Parent() ? object.Parent()->LocalRect().Centre() : Vec2();
    const Place place = Place::Centred(size, area.Centre() - anchorPoint);
    if (object.Placement() != place) {
        object.SetPlacement(place);
    }
    if (object.Scale() != scale) {
        object.SetScale(scale);
    }
}

} // namespace

void SortingLayers::Define(std::vector<std::string> names) {
    s_LayerNames = std::move(names);
}

int SortingLayers::Rank(std::string_view name) {
    const std::vector<std::string>& names = *s_LayerNames;
    const auto found = std::ranges::find(names, name);
    if (found != names.end()) {
        return static_cast<int>(found - names.begin());
    }
    // With "Back", "Default" and "Front" defined, "Front" ranks 2 and an unlisted "Fog" ranks 1,
    // as "Default" does. If "Default" is not listed either, -1 puts both behind every listed layer
    // and ends the recursion.
    return name == DEFAULT ? -1 : Rank(DEFAULT);
}

Canvas::Canvas(const Setup& setup)
    : Mode(setup.Mode),
      Camera(setup.Camera),
      SortingLayer(setup.SortingLayer),
      SortingOrder(setup.SortingOrder),
      OverrideSorting(setup.OverrideSorting) {}

void Canvas::FitToView() {
    const Object* parent = Owner().Parent();
    if (Mode == RenderMode::World || (parent && parent->GetInParents<Canvas>())) {
        return;
    }
    const bool overlay = EffectiveMode() == RenderMode::Overlay;
    // Camera is set whenever overlay is false, since EffectiveMode turns a camera canvas without
    // one into an overlay.
    const Vec2 pixels = overlay ? Screen::Size() : Camera->PixelSize();
    const CanvasScaler* scaler = Owner().Get<CanvasScaler>();
    const float pixelsPerUnit = scaler && scaler->Enabled() ? scaler->ScaleFor(pixels) : 1;
    // With a reference of 1080 by 2340, a screen of 540 by 1170 gives 0.5 pixels per unit, so the
    // canvas is 1080 by 2340 units at a scale of 0.5.
    Cover(Owner(), pixels / pixelsPerUnit, overlay ? Rect{{0, 0}, pixels} : Camera->ViewRect());
}

void Canvas::FitAll() {
    // Fitting must not enable or disable a canvas, as that would change the list during the loop.
    for (Canvas* canvas : *s_Canvases) {
        canvas->FitToView();
    }
}

void Canvas::Awake() {
    // Set until destruction, not just while enabled, so a disabled canvas can still be found from
    // its object.
    Owner().Visuals.Canvas = this;
    FitToView();
}

void Canvas::OnEnable() {
    s_Canvases->push_back(this);
    FitToView();
}

void Canvas::OnDisable() {
    std::erase(*s_Canvases, this);
}

void Canvas::OnDestroy() {
    Owner().Visuals.Canvas = nullptr;
}

float CanvasScaler::ScaleFor(Vec2 viewSize) const {
    // Blended by ratio, so that twice as wide and half as high cancel out at a match of a half.
    const Vec2 ratio = viewSize / ReferenceResolution;
    // For a view twice the reference width at the same height, a match of 0 gives 2, 1 gives 1,
    // and 0.5 gives about 1.41.
    return std::pow(ratio.x, 1 - Match) * std::pow(ratio.y, Match);
}

std::vector<CanvasScaler*> CanvasScaler::All() {
    // Destroyed scalers are dropped only here, when their reference has become empty.
    std::erase_if(*s_Scalers, [](const Ref<CanvasScaler>& scaler) { return !scaler; });
    std::vector<CanvasScaler*> all(s_Scalers->begin(), s_Scalers->end());
    return all;
}

void CanvasScaler::Register() {
    s_Scalers->emplace_back(*this);
}

void CanvasScaler::OnEnable() {
    // The canvas may already have fitted itself without this scaler, at one pixel per unit.
    if (Canvas* canvas = Owner().Get<Canvas>()) {
        canvas->FitToView();
    }
}

} // namespace Engine
