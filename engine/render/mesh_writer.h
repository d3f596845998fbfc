#pragma once
// What Graphic::Draw writes into. Positions are in the graphic's own space. The writer places them on the target,
// drops what cannot be seen, and multiplies every colour by the graphic's Color, its material and the groups above it.

#include "engine/render/draw_list.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace Engine {

class Graphic;
class PictureCache;
class Sprite;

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

class MeshWriter {
public:
    /// Draws the whole of the image, margins included, between the corners. The material's "_FaceColor" is applied
    /// here. `embolden` moves the outline outwards by that many of the image's texels.
    void AddGlyph(const GlyphImage& glyph, const Corners<Vec2>& corners, const Corners<Color>& colors,
                  float embolden = 0);
};

} // namespace Engine
