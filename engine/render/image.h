#pragma once

#include "engine/render/graphic.h"
#include "engine/render/sprite.h"

namespace Engine {

/// How an image shows only part of itself: from the left, from the bottom, or clockwise from the top.
enum class FillMethod { None, Horizontal, Vertical, Radial };

/// How a picture meets a rectangle of another shape.
enum class Fit { Stretch, Inside, Cover };

/// A sprite drawn over its object's rectangle.
class Image : public Graphic {
public:
    struct Setup {
        Engine::Sprite Sprite;
        Engine::Color Color;
        MaterialPtr Material;
        bool Additive = false;
        bool RaycastTarget = false;
        Engine::Fit Fit = Fit::Stretch;
        FillMethod Fill = FillMethod::None;
        float FillAmount = 1;
    };
    Image() = default;
    explicit Image(const Setup& setup);

    Engine::Sprite Sprite;
    Engine::Fit Fit = Fit::Stretch;
    FillMethod Fill = FillMethod::None;
    float FillAmount = 1;
    /// Fills from the other side, or anticlockwise.
    bool FillReversed = false;

    void Draw(MeshWriter& mesh) override;
};

/// A soft round light, added to whatever was drawn before it. Radii are in its object's units.
class Light final : public Graphic {
public:
    struct Setup {
        Engine::Color Color;
        float Intensity = 1;
        float OuterRadius = 100;
    };
    Light() { Additive = true; }
    explicit Light(const Setup& setup);

    float Intensity = 1;
    float OuterRadius = 100;

    void Draw(MeshWriter& mesh) override;
};

} // namespace Engine
