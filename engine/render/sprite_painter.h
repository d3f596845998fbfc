#pragma once

#include "engine/render/mesh_writer.h"
#include "engine/render/sprite.h"

#include <optional>

namespace Engine {

class Picture;
struct Raster;

/// Turns a sprite of any kind into quads, whole or in part: `SpritePainter(mesh).Paint(sprite, area)`.
class SpritePainter {
public:
    /// A slice that begins at the top.
    struct Sector {
        Vec2 Centre;
        /// Of a full turn.
        float Share = 1;
        bool Clockwise = true;
    };

    explicit SpritePainter(MeshWriter& mesh, Color color = Color::WHITE) : m_Mesh(mesh), m_Color(color) {}

    void Paint(const Sprite& sprite, const Rect& area) const;
    void PaintGlow(const Rect& area) const;

    /// Only what lies within these is drawn.
    std::optional<Rect> Window;
    std::optional<Sector> Slice;

private:
    /// A rectangle that maps evenly onto a brush's coordinates.
    struct Patch {
        Rect Area;
        Rect Coordinates;
    };

    void PaintPlain(const Rect& area) const;
    void PaintShape(const Rect& area, Vec2 pixelsPerUnit, float radius, float outline) const;
    void PaintPicture(const Picture& picture, const Rect& area) const;
    void PaintSliced(const Picture& picture, const Rect& area) const;
    void PaintRaster(const Raster& raster, const Rect& area, const Rect& part, const Rect& reach) const;

    void Add(const Brush& brush, const Patch& patch, Rect shown) const;
    void AddSliced(const Brush& brush, const Patch& patch, const Rect& shown) const;
    void AddQuad(const Brush& brush, const Patch& patch, const Corners<Vec2>& corners) const;

    MeshWriter& m_Mesh;
    Color m_Color;
};

} // namespace Engine
