#pragma once
// What Graphic::Draw writes into. Positions are in the graphic's own space. The writer places them on the target,
// drops what cannot be seen, and multiplies every colour by the graphic's Color, its material and the groups above it.

#include "engine/render/draw_list.h"
#include "engine/render/draw_order.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace Engine {

class Graphic;
class PictureCache;

/// One value for each corner: bottom left, bottom right, top right, top left.
template <class T>
using Corners = std::array<T, 4>;

inline Corners<Vec2> CornersOf(const Rect& rect) {
    return {rect.Min, {rect.Max.x, rect.Min.y}, rect.Max, {rect.Min.x, rect.Max.y}};
}

/// A glyph's signed distance field. Whoever makes one keeps it, unchanged; it is given room in the atlas when it is
/// first drawn, and again after the atlas has been emptied.
struct GlyphImage {
    static std::uint64_t NextId();

    Int2 Size{0, 0};
    /// A byte a texel, top row first: 128 on the outline, and more inside.
    std::vector<std::uint8_t> Distances;
    /// How many texels from the outline the values reach 0 and 255.
    float Spread = 8;
    std::uint64_t Id = NextId();
};

/// A point of a line, with the line's width and colour there.
struct StrokePoint {
    Vec2 Position;
    float Width = 1;
    Engine::Color Color;
};

/// How a quad is shaded; see Vertex.
struct Brush {
    Shading Kind = Shading::Flat;
    Engine::Texture* Texture = nullptr;
    Vec4 Measures;
    float Softness = 0;
};

class MeshWriter {
public:
    /// `screenScale` is the screen's pixels for each logical one.
    MeshWriter(DrawList& list, DrawOrder& order, PictureCache& pictures, float screenScale)
        : Pictures(pictures), ScreenScale(screenScale), m_List(list), m_Order(order) {}

    /// For the batcher. What follows goes into a new pass.
    void BeginPass(RenderPass pass, Vec2 targetSize, const Affine& worldToPixels);
    /// For the batcher. `clip` is an index into the list's Clips.
    void Write(Graphic& graphic, float alpha, int clip);

    /// Puts what follows in another space than the graphic's own.
    void SetSpace(const Affine& toWorld);
    /// Along each axis of the present space.
    Vec2 PixelsPerUnit() const { return {glm::length(m_ToPixels.X), glm::length(m_ToPixels.Y)}; }
    bool IsUpright() const { return m_ToPixels.X.y == 0 && m_ToPixels.Y.x == 0; }
    /// Whether any of the area can be seen; worth asking before costly work.
    bool Shows(const Rect& area) const;
    /// Has the material's own gradient run up this area instead of the graphic's rectangle.
    void SpanGradient(const Rect& area);

    void AddQuad(const Brush& brush, const Corners<Vec2>& corners, const Corners<Vec2>& coordinates, Color color);
    /// Draws the whole of the image, margins included, between the corners. The material's "_FaceColor" is applied
    /// here. `embolden` moves the outline outwards by that many of the image's texels.
    void AddGlyph(const GlyphImage& glyph, const Corners<Vec2>& corners, const Corners<Color>& colors,
                  float embolden = 0);
    /// A straight line with round ends, in the width and colour of `from`; a dot when it has no length.
    /// Unlike a stroke, it shares a draw call with sprites.
    void AddCapsule(const StrokePoint& from, Vec2 to, float softness);
    void AddStroke(std::span<const StrokePoint> points, float softness);

    PictureCache& Pictures;
    const float ScreenScale;

private:
    /// A material's blend from bottom to top, as a function of the pixel.
    struct Ramp {
        Color Bottom;
        Color Top;
        Vec2 Slope;
        float Offset = 0;
    };

    void ApplyMaterial(const Graphic& graphic);
    float WidthScale() const;
    Corners<Vec2> ToPixels(const Corners<Vec2>& corners) const;
    float VisibleArea(const Corners<Vec2>& pixels) const;
    /// The pixels that a quad may touch, which its clip's scissor may reach a pixel beyond.
    Rect TouchedPixels(const Corners<Vec2>& pixels) const;
    PackedColor Pack(Color color, Vec2 pixel) const;
    Corners<PackedColor> Pack(Color color, const Corners<Vec2>& pixels) const;
    void Emit(const Brush& brush, const Corners<Vec2>& pixels, const Corners<Vec2>& coordinates,
              const Corners<PackedColor>& colors, float area);
    void Place(Shading kind, Shading program, Texture* texture, const Corners<Vec2>& pixels);

    DrawList& m_List;
    DrawOrder& m_Order;
    Vec2 m_TargetSize;
    Affine m_WorldToPixels;

    Affine m_ToPixels;
    int m_Clip = 0;
    Rect m_ClipBounds;
    Color m_Tint;
    Color m_FaceColor;
    bool m_Additive = false;
    std::optional<Ramp> m_Ramp;
    bool m_RampFollowsGraphic = false;
    std::vector<StrokePoint> m_Stroke; ///< the stroke in hand, in pixels; a member only to keep its memory
};

} // namespace Engine
