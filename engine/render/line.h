#pragma once
// Smooth lines with round joins and ends. A translucent line is even through its joins, and is blended twice only
// where it loops back over itself.

#include "engine/math/curve.h"
#include "engine/render/graphic.h"

#include <deque>
#include <vector>

namespace Engine {

enum class LinePattern { Solid, Dotted, Dashed };

/// What lines and trails have in common. The curve and the gradient run from the start (0) to the end (1) by length.
class Stroke : public Graphic {
public:
    struct Setup {
        float Width = 1;
        Engine::Color Color;
        LinePattern Pattern = LinePattern::Solid;
        float PatternPitch = 2.5f;
        float Softness = 0;
        bool Additive = false;
        bool WorldSpace = true;
        MaterialPtr Material;
    };
    Stroke() = default;
    explicit Stroke(const Setup& setup);

    /// Multiplies WidthCurve.
    float Width = 1;
    Curve WidthCurve = Curve::Constant(1);
    Gradient ColorGradient = Gradient::Between(Color::WHITE, Color::WHITE);
    LinePattern Pattern = LinePattern::Solid;
    /// From one dot or dash to the next, in widths.
    float PatternPitch = 2.5f;
    /// The share of the width that fades out towards the edges: 0 is crisp, 1 a glow.
    float Softness = 0;
    /// Whether points and widths are world units rather than the object's own.
    bool WorldSpace = true;

    /// The two ends of ColorGradient.
    Engine::Color StartColor() const;
    Engine::Color EndColor() const;
    void SetStartColor(Engine::Color color);
    void SetEndColor(Engine::Color color);

protected:
    /// Draws the line through points of the mesh's present space.
    void DrawThrough(MeshWriter& mesh, const std::vector<Vec2>& points) const;
};

class LineRenderer final : public Stroke {
public:
    using Stroke::Stroke;

    /// z is kept for the caller, and does not show.
    std::vector<Vec3> Points;

    void Draw(MeshWriter& mesh) override;
};

/// A line through the places where its object has lately been; its start is at the object.
class TrailRenderer final : public Stroke {
public:
    using Stroke::Stroke;

    /// How long a point lasts, in seconds.
    float Lifetime = 0.4f;
    bool Emitting = true;

    void Clear();
    void Draw(MeshWriter& mesh) override;

private:
    struct Footprint {
        Vec2 Position;
        double Time;
    };

    void OnDisable() override;
    void Update() override;

    std::deque<Footprint> m_Footprints; ///< in the world, newest first
};

} // namespace Engine
