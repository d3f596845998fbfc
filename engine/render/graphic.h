#pragma once
// A graphic is the visible part of an object, which has at most one enabled. Images, texts, lines and particles are
// all sorted, faded, masked and batched alike.

#include "engine/render/material.h"
#include "engine/scene/object.h"

#include <optional>

namespace Engine {

class MeshWriter;

class Graphic : public Component {
public:
    /// Multiplies whatever the graphic draws.
    Engine::Color Color;
    /// None is the plain material.
    MaterialPtr Material;
    /// Adds its light to what lies beneath instead of covering it.
    bool Additive = false;
    /// Whether ray tests find its rectangle, which then also hides what lies beneath from the pointer.
    bool RaycastTarget = false;
    /// Whether the masks above it apply.
    bool Maskable = true;

    void SetAlpha(float alpha) { Color.a = alpha; }

    /// The size that the content asks a layout for, given a width to fit (0 for any); none when it has no wish.
    virtual std::optional<Vec2> PreferredSize(float /*width*/ = 0) const { return std::nullopt; }

    /// Writes the geometry. Frames may go undrawn, so this must change nothing that the game can see.
    virtual void Draw(MeshWriter& mesh) = 0;

protected:
    void OnEnable() override { Owner().Visuals.Graphic = this; }
    void OnDisable() override {
        if (Owner().Visuals.Graphic == this) {
            Owner().Visuals.Graphic = nullptr;
        }
    }
};

/// A rectangle that ray tests find and that draws nothing.
class HitArea final : public Graphic {
public:
    HitArea() { RaycastTarget = true; }
    void Draw(MeshWriter&) override {}
};

/// Confines the graphics below its object, and the pointer, to its rectangle.
class Mask final : public Component {
public:
    struct Setup {
        /// Half the rectangle's width makes a square mask round.
        float CornerRadius = 0;
        /// The width over which the left and right, and the top and bottom, edges fade out.
        Vec2 Softness{0, 0};
    };
    Mask() = default;
    explicit Mask(const Setup& setup) : CornerRadius(setup.CornerRadius), Softness(setup.Softness) {}

    float CornerRadius = 0;
    Vec2 Softness{0, 0};

private:
    void OnEnable() override { Owner().Visuals.Mask = this; }
    void OnDisable() override { Owner().Visuals.Mask = nullptr; }
};

} // namespace Engine
