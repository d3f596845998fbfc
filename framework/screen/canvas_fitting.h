#pragma once
// Canvases that suit themselves to the device: a phone keeps their width, and a tablet their height.

#include "engine/engine.h"

/// When it wakes, sets the match of every canvas scaler in the loaded scenes but those of overlay canvases.
class PhoneToTabletCanvasScaler final : public Component {
private:
    void Awake() override;
};

/// Scales a world canvas so that ReferenceResolution spans its camera's view. It fits when it wakes and when the
/// scale factor is set, and so does not follow a camera that zooms.
class WorldCanvasScaler final : public Component {
public:
    struct Setup {
        Ref<Engine::Camera> Camera;
        Vec2 ReferenceResolution{1080, 2340};
    };
    WorldCanvasScaler() = default;
    explicit WorldCanvasScaler(const Setup& setup)
        : Camera(setup.Camera), ReferenceResolution(setup.ReferenceResolution) {}

    Ref<Engine::Camera> Camera;
    /// Written by the fit.
    float Match = 0;
    float ScaleFactor = 1;
    Vec2 ReferenceResolution{1080, 2340};

    void FitToScreen();
    void SetScaleFactor(float scaleFactor, bool instant);
    void OnScaleFactorTween(float scaleFactor);
    float GetMatch() const;
    void Log(std::string_view msg) const;

private:
    void Awake() override { FitToScreen(); }
};

/// Sorts the canvas beside it within a sorting layer, by its object's place among its siblings.
class UICanvasSorter final : public Component {
public:
    UICanvasSorter() = default;
    explicit UICanvasSorter(std::string layer) : Layer(std::move(layer)) {}

    std::string Layer{SortingLayers::DEFAULT};

private:
    void OnEnable() override { Sort(); }
    void Start() override { Sort(); }
    void Sort();
};
