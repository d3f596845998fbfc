/*
 * Chooses between fitting by width and fitting by height from the device type, and applies the
 * choice to canvas scalers or to a world canvas's own scale. A world canvas is refitted through
 * FitToScreen at every step of a scale change. Canvas sorting, also here, stands apart from the
 * fitting.
 */
#include "framework/screen/canvas_fitting.h"

#include "framework/screen/device.h"

namespace {

constexpr float RESCALE_TIME = 1;

float DeviceMatch() {
    return DeviceDetector::GetDeviceType() == DeviceType::Tablet ? 1 : 0;
}

} // namespace

void PhoneToTabletCanvasScaler::Awake() {
    for (CanvasScaler* scaler : CanvasScaler::All()) {
        // A scaler with no canvas beside it is set too.
        const Canvas* canvas = scaler->Owner().Get<Canvas>();
        if (!canvas || canvas->Mode != RenderMode::Overlay) {
            scaler->Match = DeviceMatch();
        }
    }
}

void WorldCanvasScaler::FitToScreen() {
    const float height = 2 * Camera->OrthographicSize;
    const Vec2 view(height * Screen::Size().x / Screen::Size().y, height);
    const Vec2 fit = view / ReferenceResolution;
    Match = DeviceMatch();
    // Match 0 takes the width's ratio and 1 the height's. A view 17.55 by 23.4 against 1080 by
    // 2340 gives 0.01625 and 0.01, so a tablet uses 0.01.
    Owner().SetScale(Mix(fit.x, fit.y, Match) * ScaleFactor);
}

void WorldCanvasScaler::SetScaleFactor(float scaleFactor, bool instant) {
    // Setting the factor already in force does not refit; after a camera change, call FitToScreen
    // instead.
    if (scaleFactor == ScaleFactor) {
        return;
    }
    if (instant) {
        OnScaleFactorTween(scaleFactor);
    } else {
        Tween::Value(this, ScaleFactor, scaleFactor, RESCALE_TIME, [this](float value) { OnScaleFactorTween(value); });
    }
}

void WorldCanvasScaler::OnScaleFactorTween(float scaleFactor) {
    ScaleFactor = scaleFactor;
    FitToScreen();
}

float WorldCanvasScaler::GetMatch() const {
    const float match = DeviceMatch();
    Log(match == 1 ? fmt::format("setting {0} width match for Tablets", match)
                   : fmt::format("setting {0} width match for Phones", match));
    return match;
}

void WorldCanvasScaler::Log(std::string_view msg) const {
    Engine::Log::Info("<{0}> {1}", TypeName(typeid(*this)), msg);
}

void UICanvasSorter::Sort() {
    Canvas& canvas = Owner().Ensure<Canvas>();
    canvas.OverrideSorting = true;
    canvas.SortingLayer = Layer;
    // The index is read only when sorting, so a later move among the siblings shows after the next
    // enable.
    canvas.SortingOrder = Owner().SiblingIndex();
}
