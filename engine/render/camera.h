#pragma once
// Cameras draw in order of Depth, each over the one before; overlay canvases come last. A camera looks at its
// object's position, and sees its own camera canvases and whatever else lies on the layers of its CullingMask.

#include "engine/math/color.h"
#include "engine/scene/object.h"

#include <memory>
#include <optional>

namespace Engine {

/// A picture that a camera draws into instead of the screen; see Sprite::FromTexture. It is clear where nothing was
/// drawn, and is drawn before the cameras that draw to the screen.
class RenderTexture {
public:
    explicit RenderTexture(Int2 size) : Size(size) {}
    /// In logical pixels.
    Int2 Size;
};

class Camera final : public Component {
public:
    static constexpr std::string_view MAIN_TAG = "MainCamera";

    struct Setup {
        float OrthographicSize = 5;
        int Depth = 0;
        Layers::Mask CullingMask = Layers::ALL;
        std::optional<Color> Background;
    };
    Camera() = default;
    explicit Camera(const Setup& setup);

    /// The first enabled camera whose object is tagged MAIN_TAG.
    static Camera* Main();
    /// The enabled cameras, in order of Depth.
    static std::vector<Camera*> All();

    /// Half the height of the view, in world units.
    float OrthographicSize = 5;
    int Depth = 0;
    Layers::Mask CullingMask = Layers::ALL;
    /// Without one, what was drawn before shows through.
    std::optional<Color> Background;
    std::shared_ptr<RenderTexture> Target;

    /// The size of the target, or of the screen.
    Vec2 PixelSize() const;
    /// Its width over its height.
    float Aspect() const;
    Rect ViewRect() const;
    Vec2 ScreenToWorld(Vec2 screen) const;
    Vec2 WorldToScreen(Vec2 world) const;
    /// From (0, 0) at the bottom left of the view to (1, 1).
    Vec2 WorldToViewport(Vec2 world) const;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Makes bright things glow. It applies once to all that the cameras drew to the screen, and not to overlay canvases.
/// The first one enabled counts; quality level 0 leaves it out.
class Bloom final : public Component {
public:
    struct Setup {
        Color Tint;
        float Threshold = 0.8f;
        float Intensity = 0.6f;
    };
    Bloom() = default;
    explicit Bloom(const Setup& setup) : Tint(setup.Tint), Threshold(setup.Threshold), Intensity(setup.Intensity) {}

    static Bloom* Current();

    Color Tint;
    float Threshold = 0.8f;
    float Intensity = 0.6f;

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
