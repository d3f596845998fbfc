#pragma once
// A canvas decides how the objects below it are sized, sorted and shown.
//
// Within one camera, graphics are drawn by sorting layer, then sorting order, then the order of the tree. They take
// both from the nearest canvas above them that is outermost or has OverrideSorting, or else have "Default" and 0.
// Disabling a canvas hides all below it, from the eye and from the pointer, and leaves it running.

#include "engine/render/camera.h"
#include "engine/scene/object.h"

#include <string>
#include <vector>

namespace Engine {

enum class RenderMode {
    Overlay, ///< covers the screen, above every camera; its world units are screen pixels
    Camera,  ///< covers its camera's view, and moves with it
    World,   ///< stays where it is put, with the size and scale that it is given
};

namespace SortingLayers {

inline constexpr std::string_view DEFAULT = "Default";

/// Names the layers, back to front, for this run. A name that is not listed sorts with "Default".
void Define(std::vector<std::string> names);
int Rank(std::string_view name);

} // namespace SortingLayers

class Canvas final : public Component {
public:
    struct Setup {
        RenderMode Mode = RenderMode::Overlay;
        Ref<Engine::Camera> Camera;
        std::string SortingLayer = "Default";
        int SortingOrder = 0;
        bool OverrideSorting = false;
    };
    Canvas() = default;
    explicit Canvas(const Setup& setup);

    /// Mode and Camera count on the outermost canvas only. A world canvas needs no camera.
    RenderMode Mode = RenderMode::Overlay;
    Ref<Engine::Camera> Camera;
    std::string SortingLayer = "Default";
    int SortingOrder = 0;
    bool OverrideSorting = false;
    /// Whether ray tests look below this canvas.
    bool ReceivesPointer = true;

    /// Mode, except that a camera canvas with no camera is an overlay.
    RenderMode EffectiveMode() const { return Mode == RenderMode::Camera && !Camera ? RenderMode::Overlay : Mode; }

    /// Gives an outermost overlay or camera canvas its rectangle and scale. This happens when it wakes and in every
    /// frame's layout.
    void FitToView();
    /// Fits every enabled canvas.
    static void FitAll();

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};

/// Scales the canvas beside it, so that a layout made for one resolution suits another. Without one, a unit of the
/// canvas is a pixel of the logical screen.
class CanvasScaler final : public Component {
public:
    struct Setup {
        Vec2 ReferenceResolution{1080, 2340};
        float Match = 0;
    };
    CanvasScaler() { Register(); }
    explicit CanvasScaler(const Setup& setup) : ReferenceResolution(setup.ReferenceResolution), Match(setup.Match) {
        Register();
    }

    /// Every scaler of the run that is not destroyed, on active objects or not, in the order they were made. It is
    /// kept as they come and go, since a search of the scenes for them takes milliseconds.
    static std::vector<CanvasScaler*> All();

    Vec2 ReferenceResolution{1080, 2340};
    /// 0 keeps the reference width and 1 the reference height.
    float Match = 0;

    /// Pixels to a unit of the canvas, in a view of that many pixels.
    float ScaleFor(Vec2 viewSize) const;

private:
    void Register();
    void OnEnable() override;
};

/// Fades, or shuts off from the pointer, everything below its object. Groups within groups multiply.
class CanvasGroup final : public Component {
public:
    float Alpha = 1;
    /// When false, buttons and toggles below ignore presses, but still stop them.
    bool Interactable = true;
    /// When false, ray tests pass through everything below. So they do at an alpha of 0.
    bool BlocksRaycasts = true;

private:
    void OnEnable() override { Owner().Visuals.Group = this; }
    void OnDisable() override { Owner().Visuals.Group = nullptr; }
};

} // namespace Engine
