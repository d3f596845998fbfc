/*
 * Turns a sprite into textured or shaded quads for the mesh. Each kind of sprite is reduced to a
 * brush, a patch that ties an area to the brush's coordinates, and the rectangle to show. That
 * rectangle is clipped to the window and then cut to the slice, and only at the end are
 * coordinates worked out for the corners that remain. Since they come from the patch and not from
 * the clipped shape, clipping hides parts without shifting or stretching the rest.
 */
#include "engine/render/sprite_painter.h"

#include "engine/render/picture.h"
#include "engine/render/picture_cache.h"

#include <limits>
#include <numbers>

namespace Engine {
namespace {

constexpr Rect WHOLE{{0, 0}, {1, 1}};
// Stands for no limit, both as a radius and as a reach; it is cut down by a min or max before any
// arithmetic uses it.
constexpr float FAR = std::numeric_limits<float>::max();
/// From these sizes in pixels on, upright things get hard edges, so that no seam shows where two of them meet.
constexpr float HARD_RECTANGLE = 16;
constexpr float HARD_PICTURE = 240;
/// An outline of more pixels than this is drawn as four bands, which spares shading its hollow.
constexpr float HOLLOW_AREA = 128 * 128;

Rect Common(const Rect& a, const Rect& b) {
    return {glm::max(a.Min, b.Min), glm::min(a.Max, b.Max)};
}

bool IsEmpty(const Rect& rect) {
    // Written as a negation so that NaN counts as empty too, as does the inverted rectangle that
    // Common gives when two do not meet.
    return !(rect.Min.x < rect.Max.x && rect.Min.y < rect.Max.y);
}

/// The part of `whole` between the given fractions of it.
Rect PartOf(const Rect& whole, const Rect& fractions) {
    return {whole.Min + whole.Size() * fractions.Min, whole.Min + whole.Size() * fractions.Max};
}

/// The part of a convex polygon on the side of a line that `normal` points to.
std::vector<Vec2> Cut(const std::vector<Vec2>& polygon, Vec2 through, Vec2 normal) {
    std::vector<Vec2> kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 from = polygon[i];
        const Vec2 to = polygon[(i + 1) % polygon.size()];
        const float fromSide = glm::dot(from - through, normal);
        const float toSide = glm::dot(to - through, normal);
        if (fromSide >= 0) {
            kept.push_back(from);
        }
        // A corner exactly on the line is kept above and makes the product zero, so it is not
        // added twice. With sides of 3 and -1 the crossing lies 3/4 of the way along.
        if (fromSide * toSide < 0) {
            kept.push_back(Mix(from, to, fromSide / (fromSide - toSide)));
        }
    }
    return kept;
}

} // namespace

void SpritePainter::Paint(const Sprite& sprite, const Rect& area) const {
    SpriteSource* source = sprite.Source();
    if (IsEmpty(area)) {
        return;
    }
    if (!source) {
        PaintPlain(area);
        return;
    }
    switch (source->Is) {
    case SpriteSource::Kind::Picture:
        // Visibility is tested first, so a picture that is not shown is not loaded for it.
        if (const Picture* picture = m_Mesh.Shows(area) ? source->Load() : nullptr) {
            PaintPicture(*picture, area);
        }
        break;
    case SpriteSource::Kind::Circle: {
        // Measured so that it is round, and then stretched to the area.
        const Vec2 pixels = area.Size() * m_Mesh.PixelsPerUnit();
        // An area of 20 by 10 pixels is measured as 10 by 10, so the unlimited radius is cut to 5
        // both ways and gives a true circle.
        PaintShape(area, std::min(pixels.x, pixels.y) / area.Size(), FAR, source->Outline);
        break;
    }
    case SpriteSource::Kind::Rounded:
        PaintShape(area, m_Mesh.PixelsPerUnit(), source->Radius, source->Outline);
        break;
    case SpriteSource::Kind::Glow:
        PaintGlow(area);
        break;
    case SpriteSource::Kind::Texture:
        if (m_Mesh.Shows(area)) {
            Add({Shading::Picture, &m_Mesh.Pictures.Find(source->Texture, m_Mesh.ScreenScale)}, {area, WHOLE}, area);
        }
        break;
    }
}

void SpritePainter::PaintGlow(const Rect& area) const {
    Add({Shading::Glow}, {area, {Vec2(-1), Vec2(1)}}, area);
}

void SpritePainter::PaintPlain(const Rect& area) const {
    const Vec2 pixelsPerUnit = m_Mesh.PixelsPerUnit();
    const Vec2 pixels = area.Size() * pixelsPerUnit;
    if (m_Mesh.IsUpright() && std::min(pixels.x, pixels.y) >= HARD_RECTANGLE) {
        Add({Shading::Flat}, {area, WHOLE}, area);
    } else {
        PaintShape(area, pixelsPerUnit, 0, 0);
    }
}

void SpritePainter::PaintShape(const Rect& area, Vec2 pixelsPerUnit, float radius, float outline) const {
    const float scale = std::min(pixelsPerUnit.x, pixelsPerUnit.y);
    if (!(scale > 0)) {
        return;
    }
    const Vec2 half = area.Size() * pixelsPerUnit / 2.0f;
    const float shortHalf = std::min(half.x, half.y);
    // The radius stops at half the shorter side. At 2 pixels per unit, an area of 40 by 20 units
    // turns a radius of 15 into 10 units, or 20 pixels.
    const float corner = std::min(radius, shortHalf / scale) * scale;
    // Without an outline the thickness spans the whole shorter side, which leaves the hollow empty
    // and so yields a single quad.
    const float thickness = outline > 0 ? outline * scale : 2 * shortHalf;
    const Brush brush{Shading::Shape, nullptr, {half, corner, thickness}};
    const Patch patch{area, {-half, half}};
    const Vec2 pixel = 1.0f / pixelsPerUnit;
    const Rect outer{area.Min - pixel, area.Max + pixel};

    constexpr float CORNER_BULGE = 1 - std::numbers::sqrt2_v<float> / 2;
    // A round corner reaches further in than the straight sides, by about 0.29 of its radius on
    // the diagonal; the extra pixel leaves room for the soft edge. Thickness 4 and corner 20 give
    // a band of about 10.9 pixels.
    const Vec2 band = (thickness + corner * CORNER_BULGE + 1) * pixel;
    const Rect hollow{area.Min + band, area.Max - band};
    if (4 * half.x * half.y < HOLLOW_AREA || IsEmpty(hollow)) {
        Add(brush, patch, outer);
        return;
    }
    // The lower and upper bands take the full width and the side bands only the height between
    // them, so none overlap, which would show in a translucent colour.
    Add(brush, patch, {outer.Min, {outer.Max.x, hollow.Min.y}});
    Add(brush, patch, {{outer.Min.x, hollow.Max.y}, outer.Max});
    Add(brush, patch, {{outer.Min.x, hollow.Min.y}, {hollow.Min.x, hollow.Max.y}});
    Add(brush, patch, {{hollow.Max.x, hollow.Min.y}, {outer.Max.x, hollow.Max.y}});
}

void SpritePainter::PaintPicture(const Picture& picture, const Rect& area) const {
    if (picture.Border() != Margins{}) {
        PaintSliced(picture, area);
        return;
    }
    const Vec2 pixels = area.Size() * m_Mesh.PixelsPerUnit();
    const Vec2 scale = pixels / picture.Size();
    const Raster raster = m_Mesh.Pictures.Find(picture, scale);
    if (m_Mesh.IsUpright() && std::max(pixels.x, pixels.y) >= HARD_PICTURE) {
        // Half a texel in, the hard edge samples the outermost texels at their centres instead of
        // blending with what lies beyond. The limit of a quarter keeps the inner part from
        // shrinking to nothing when the raster is a single texel wide, as PaintRaster divides by
        // its size.
        const Vec2 inset = glm::min(raster.Texel / 2.0f, 0.25f);
        const Rect inner{inset, 1.0f - inset};
        PaintRaster(raster, area, inner, Common(inner, raster.Ink));
    } else {
        PaintRaster(raster, area, WHOLE, raster.Ink);
    }
}

void SpritePainter::PaintSliced(const Picture& picture, const Rect& area) const {
    const Vec2 low(picture.Border().Left, picture.Border().Bottom);
    const Vec2 high(picture.Border().Right, picture.Border().Top);
    // One where the borders fit, less where they do not: borders of 40 in a width of 30 give 0.75.
    // The smaller of the two shrinks both axes, so corners keep their proportions.
    const Vec2 room = area.Size() / glm::max(low + high, area.Size());
    const float shrink = std::min(room.x, room.y);
    const Vec2 scale = m_Mesh.PixelsPerUnit() * shrink;
    const Raster raster = m_Mesh.Pictures.Find(picture, std::max(scale.x, scale.y));

    const Vec2 places[] = {area.Min, area.Min + low * shrink, area.Max - high * shrink, area.Max};
    const Vec2 cuts[] = {Vec2(0), low / picture.Size(), 1.0f - high / picture.Size(), Vec2(1)};
    // Outer cells reach without limit so that the soft fringe beyond the picture is drawn; inner
    // lines stop at the cuts so that neighbours do not overlap.
    const Vec2 reaches[] = {Vec2(-FAR), cuts[1], cuts[2], Vec2(FAR)};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const auto cell = [&](const Vec2* lines) {
                return Rect{{lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y}};
            };
            // A border of zero makes an empty cell, whose size PaintRaster would divide by.
            if (!IsEmpty(cell(cuts)) && !IsEmpty(cell(places))) {
                PaintRaster(raster, cell(places), cell(cuts), Common(cell(reaches), raster.Ink));
            }
        }
    }
}

/// Lays `part` of the picture over the area, and draws as much of the picture as `reach`. Both are fractions of it.
void SpritePainter::PaintRaster(const Raster& raster, const Rect& area, const Rect& part, const Rect& reach) const {
    if (raster.Texture) {
        // Rescales the reach from the picture to this part: for a part from 0.2 to 0.8, a reach
        // from 0.35 to 0.8 becomes 0.25 to 1. Values outside 0 to 1 extend the quad past the area.
        const Rect shown{(reach.Min - part.Min) / part.Size(), (reach.Max - part.Min) / part.Size()};
        Add({Shading::Picture, raster.Texture}, {area, PartOf(raster.Coordinates, part)}, PartOf(area, shown));
    }
}

void SpritePainter::Add(const Brush& brush, const Patch& patch, Rect shown) const {
    if (Window) {
        shown = Common(shown, *Window);
    }
    if (IsEmpty(shown)) {
        return;
    }
    if (Slice) {
        AddSliced(brush, patch, shown);
    } else {
        AddQuad(brush, patch, CornersOf(shown));
    }
}

void SpritePainter::AddSliced(const Brush& brush, const Patch& patch, const Rect& shown) const {
    // The direction in which the sweep moves at that share of a turn. Clockwise it is rightwards
    // at 0 and downwards at 0.25, so as a normal it keeps the half turn that follows.
    const auto onward = [&](float share) {
        const float angle = 2 * std::numbers::pi_v<float> * share;
        return Vec2(Slice->Clockwise ? std::cos(angle) : -std::cos(angle), -std::sin(angle));
    };
    const Corners<Vec2> corners = CornersOf(shown);
    // Half a turn at a time, which keeps each piece convex.
    for (float start = 0; start < Slice->Share; start += 0.5f) {
        std::vector<Vec2> piece = Cut({corners.begin(), corners.end()}, Slice->Centre, onward(start));
        if (Slice->Share < start + 0.5f) {
            piece = Cut(piece, Slice->Centre, -onward(Slice->Share));
        }
        // Fans out from the first corner, two triangles to a quad. Five corners give 0, 1, 2, 3
        // and then 0, 3, 4, 4, where the repeated corner leaves a triangle; fewer than three give
        // nothing.
        for (std::size_t i = 1; i + 1 < piece.size(); i += 2) {
            AddQuad(brush, patch, {piece[0], piece[i], piece[i + 1], piece[std::min(i + 2, piece.size() - 1)]});
        }
    }
}

void SpritePainter::AddQuad(const Brush& brush, const Patch& patch, const Corners<Vec2>& corners) const {
    // An area from 10 to 30 mapped onto 0 to 1 puts a corner at 15 on 0.25. Corners outside the
    // area carry on at the same slope, as soft edges need.
    const Vec2 slope = patch.Coordinates.Size() / patch.Area.Size();
    const auto at = [&](Vec2 corner) { return patch.Coordinates.Min + (corner - patch.Area.Min) * slope; };
    m_Mesh.AddQuad(brush, corners, {at(corners[0]), at(corners[1]), at(corners[2]), at(corners[3])}, m_Color);
}

} // namespace Engine
