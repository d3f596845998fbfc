/*
 * Turns what graphics draw into vertices in pixels, and hands their placing among the draw calls
 * to m_Order. BeginPass sets the target and the view; Write then sets the space, clip, tint and
 * gradient for one graphic before its Draw calls back into the Add methods. Those bring the
 * geometry into pixels, skip what lies outside the clip and pack premultiplied colours. Quads,
 * glyphs and capsules go through Emit, while strokes write vertices of their own kind.
 */
#include "engine/render/mesh_writer.h"

#include "engine/render/graphic.h"
#include "engine/render/picture_cache.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace Engine {
namespace {

/// A quad that covers more of its target than this is worth a draw call of its own.
constexpr float LARGE_SHARE = 1.0f / 20;
/// The room around a shape for its smoothed edge, in pixels.
constexpr float FRINGE = 1;
/// Points of a stroke that lie closer than this many pixels give no direction.
constexpr float MIN_SEGMENT = 0.25f;

// Rounds to the nearest step after clamping, so 0.5 becomes 128 and anything above 1 becomes 255.
std::uint32_t ToByte(float channel) {
    return static_cast<std::uint32_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255));
}

/// The rectangle that reaches `reach` beyond a segment on every side.
Corners<Vec2> Around(Vec2 from, Vec2 to, float reach) {
    // From (0,0) to (10,0) with a reach of 3, the corners run from (-3,-3) to (13,3). A segment
    // without length has no direction, and takes the x axis so that a dot still gets its square.
    const Vec2 direction = Normalized(to - from);
    const Vec2 along = (direction == Vec2() ? Vec2(1, 0) : direction) * reach;
    const Vec2 across(-along.y, along.x);
    return {from - along - across, to + along - across, to + along + across, from - along + across};
}

Rect BoundsOf(const Corners<Vec2>& pixels) {
    return {glm::min(glm::min(pixels[0], pixels[1]), glm::min(pixels[2], pixels[3])),
            glm::max(glm::max(pixels[0], pixels[1]), glm::max(pixels[2], pixels[3]))};
}

} // namespace

std::uint64_t GlyphImage::NextId() {
    // Ids start at 1, and being atomic, no two threads get the same one.
    static std::atomic<std::uint64_t> last = 0;
    return ++last;
}

void MeshWriter::BeginPass(RenderPass pass, Vec2 targetSize, const Affine& worldToPixels) {
    // The pass begins at the next call to be made. This is set before the push, which stores a
    // copy.
    pass.FirstCall = static_cast<int>(m_List.Calls.size());
    m_List.Passes.push_back(pass);
    m_TargetSize = targetSize;
    m_WorldToPixels = worldToPixels;
}

void MeshWriter::Write(Graphic& graphic, float alpha, int clip) {
    // Must come before ApplyMaterial, whose gradient is worked out from this space.
    SetSpace(graphic.Owner().LocalToWorld());
    m_Clip = clip;
    m_ClipBounds = m_List.Clips[clip].Bounds;
    // The graphic's alpha is clamped before the fade applies: 1.2 at a fade of 0.5 gives 0.5, not
    // 0.6.
    m_Tint = graphic.Color.WithAlpha(Clamp01(graphic.Color.a) * alpha);
    m_FaceColor = Color::WHITE;
    m_Additive = graphic.Additive;
    // Without this, a graphic with no material would take over the previous one's gradient.
    m_Ramp.reset();
    if (graphic.Material) {
        ApplyMaterial(graphic);
    }
    graphic.Draw(*this);
}

void MeshWriter::ApplyMaterial(const Graphic& graphic) {
    const Material& material = *graphic.Material;
    m_FaceColor = material.GetColor(Material::FACE_COLOR);
    if (material.Shader != Shader::Plain) {
        // The slope set here suits the screen gradient: one pixel up adds 1/1080 in a target 1080
        // high. For a gradient up the graphic, SpanGradient replaces it.
        m_Ramp = {
            material.GetColor(Material::COLOR_BOTTOM), material.GetColor(Material::COLOR_TOP), {0, 1 / m_TargetSize.y}};
        m_RampFollowsGraphic = material.Shader == Shader::Gradient;
        SpanGradient(graphic.Owner().LocalRect());
    }
}

void MeshWriter::SetSpace(const Affine& toWorld) {
    m_ToPixels = m_WorldToPixels * toWorld;
}

bool MeshWriter::Shows(const Rect& area) const {
    return VisibleArea(ToPixels(CornersOf(area))) > 0;
}

void MeshWriter::SpanGradient(const Rect& area) {
    if (!m_Ramp || !m_RampFollowsGraphic) {
        return;
    }
    const Affine fromPixels = m_ToPixels.Inverse();
    const bool hasHeight = area.Height() > 0;
    // Taken back from pixels, y is linear in the pixel's position, so a slope and an offset give
    // the share of the height. At two pixels to the unit and a height of 50, each pixel up adds
    // 0.01.
    m_Ramp->Slope = hasHeight ? Vec2(fromPixels.X.y, fromPixels.Y.y) / area.Height() : Vec2();
    // An area without height cannot be divided by, and takes the middle of the gradient
    // throughout.
    m_Ramp->Offset = hasHeight ? (fromPixels.Origin.y - area.Min.y) / area.Height() : 0.5f;
}

void MeshWriter::AddQuad(const Brush& brush, const Corners<Vec2>& corners, const Corners<Vec2>& coordinates,
                         Color color) {
    const Corners<Vec2> pixels = ToPixels(corners);
    // Tested before packing, so that hidden quads cost little. A NaN area fails the test too.
    if (const float area = VisibleArea(pixels); area > 0) {
        Emit(brush, pixels, coordinates, Pack(color, pixels), area);
    }
}

void MeshWriter::AddGlyph(const GlyphImage& glyph, const Corners<Vec2>& corners, const Corners<Color>& colors,
                          float embolden) {
    const Corners<Vec2> pixels = ToPixels(corners);
    const float area = VisibleArea(pixels);
    // A glyph without an image has nothing to draw, and neither it nor a hidden one is looked up
    // in the cache.
    if (!(area > 0) || glyph.Distances.empty()) {
        return;
    }
    Corners<PackedColor> packed;
    for (std::size_t i = 0; i < packed.size(); ++i) {
        packed[i] = Pack(colors[i] * m_FaceColor, pixels[i]);
    }
    const Raster raster = Pictures.Find(glyph);
    const float pixelsPerTexel = glm::distance(pixels[0], pixels[1]) / glyph.Size.x;
    // Any less steep, and the clear margin of a tiny glyph would show as a box.
    const float steepness = std::max(2 * glyph.Spread * pixelsPerTexel, 1.0f);
    // The second measure is the coverage on the glyph's outline: a half, shifted by the
    // emboldening, which is given in texels. A spread of 4 at half a pixel per texel gives a
    // steepness of 4.
    const Brush brush{Shading::Glyph, raster.Texture, {steepness, 0.5f + embolden * pixelsPerTexel, 0, 0}};
    Emit(brush, pixels, CornersOf(raster.Coordinates), packed, area);
}

void MeshWriter::AddCapsule(const StrokePoint& from, Vec2 to, float softness) {
    const Vec2 start = m_ToPixels.Point(from.Position);
    const Vec2 end = m_ToPixels.Point(to);
    const float radius = from.Width * WidthScale() / 2;
    const Corners<Vec2> pixels = Around(start, end, radius + FRINGE);
    if (radius > 0 && VisibleArea(pixels) > 0) {
        // With ends 20 pixels apart and a width of 4, the radius is 2 and the half size 12 by 2.
        // When both ends meet, this becomes a circle.
        const Vec2 half(glm::distance(start, end) / 2 + radius, radius);
        const Brush brush{Shading::Shape, nullptr, {half, radius, 2 * radius}, softness};
        // The coordinates are pixels from the capsule's centre and are widened by the same fringe
        // as the quad, so that they keep their scale. The area leaves the fringe out.
        Emit(brush, pixels, CornersOf({-half - FRINGE, half + FRINGE}), Pack(from.Color, pixels), 4 * half.x * half.y);
    }
}

void MeshWriter::AddStroke(std::span<const StrokePoint> points, float softness) {
    const float widthScale = WidthScale();
    m_Stroke.clear();
    for (const StrokePoint& point : points) {
        const Vec2 pixel = m_ToPixels.Point(point.Position);
        // Measured from the last point kept, so that many tiny steps still add up: of points 0.1
        // pixels apart, about every third stays. A stroke left with a single point draws nothing.
        if (m_Stroke.empty() || glm::distance(pixel, m_Stroke.back().Position) >= MIN_SEGMENT) {
            m_Stroke.push_back({pixel, std::max(point.Width, 0.0f) * widthScale, point.Color});
        }
    }
    const int last = static_cast<int>(m_Stroke.size()) - 1;
    for (int i = 0; i < last; ++i) {
        const StrokePoint& from = m_Stroke[i];
        const StrokePoint& to = m_Stroke[i + 1];
        // The quad must hold the wider end.
        const float radius = std::max(from.Width, to.Width) / 2;
        const Corners<Vec2> pixels = Around(from.Position, to.Position, radius + FRINGE);
        if (radius == 0 || !(VisibleArea(pixels) > 0)) {
            continue;
        }
        // At the line's ends the clamped indices repeat the segment's own start or end as the
        // neighbour, which is how STROKE_FRAGMENT recognises the last segment.
        StrokeVertex vertex{
            .Segment = {from.Position, to.Position},
            .Neighbours = {m_Stroke[std::max(i - 1, 0)].Position, m_Stroke[std::min(i + 2, last)].Position},
            .Measures = {from.Width / 2, to.Width / 2, softness},
            .StartColor = Pack(from.Color, from.Position),
            .EndColor = Pack(to.Color, to.Position)};
        Place(Shading::Stroke, Shading::Stroke, nullptr, pixels);
        for (const Vec2& pixel : pixels) {
            vertex.Position = pixel;
            m_List.StrokeVertices.push_back(vertex);
        }
    }
}

float MeshWriter::WidthScale() const {
    // The square root of the change in area: a scale of 2 by 8 widens lines by 4. The absolute
    // value allows for mirrored spaces.
    return std::sqrt(std::abs(m_ToPixels.X.x * m_ToPixels.Y.y - m_ToPixels.X.y * m_ToPixels.Y.x));
}

Corners<Vec2> MeshWriter::ToPixels(const Corners<Vec2>& corners) const {
    return {m_ToPixels.Point(corners[0]), m_ToPixels.Point(corners[1]), m_ToPixels.Point(corners[2]),
            m_ToPixels.Point(corners[3])};
}

float MeshWriter::VisibleArea(const Corners<Vec2>& pixels) const {
    const Rect bounds = BoundsOf(pixels);
    // Without the clamp to zero, a quad that misses the clip on both axes would have two negative
    // sides and so a positive area. For a rotated quad the bounds overstate the area, so it may be
    // kept needlessly but not lost.
    const Vec2 size = glm::max(glm::min(bounds.Max, m_ClipBounds.Max) - glm::max(bounds.Min, m_ClipBounds.Min), 0.0f);
    return size.x * size.y;
}

Rect MeshWriter::TouchedPixels(const Corners<Vec2>& pixels) const {
    // Half a pixel more on every side: quads whose bounds lie a pixel or more apart share no pixel's centre.
    const Rect bounds = BoundsOf(pixels);
    return {glm::max(bounds.Min, m_ClipBounds.Min - 1.0f) - 0.5f, glm::min(bounds.Max, m_ClipBounds.Max + 1.0f) + 0.5f};
}

PackedColor MeshWriter::Pack(Color color, Vec2 pixel) const {
    color = color * m_Tint;
    if (m_Ramp) {
        color = color * Lerp(m_Ramp->Bottom, m_Ramp->Top, glm::dot(m_Ramp->Slope, pixel) + m_Ramp->Offset);
    }
    // Light may be brighter than full; paint cannot cover more than wholly.
    const float alpha = m_Additive ? color.a : std::min(color.a, 1.0f);
    // Zero cover makes premultiplied blending add the colour and leave what lies beneath. With an
    // alpha of 2, a channel of 0.25 is then added as 0.5.
    const std::uint32_t cover = m_Additive ? 0 : ToByte(alpha);
    return ToByte(color.r * alpha) | ToByte(color.g * alpha) << 8 | ToByte(color.b * alpha) << 16 | cover << 24;
}

Corners<PackedColor> MeshWriter::Pack(Color color, const Corners<Vec2>& pixels) const {
    const PackedColor first = Pack(color, pixels[0]);
    // Only a gradient makes the corners differ.
    if (!m_Ramp) {
        return {first, first, first, first};
    }
    return {first, Pack(color, pixels[1]), Pack(color, pixels[2]), Pack(color, pixels[3])};
}

void MeshWriter::Emit(const Brush& brush, const Corners<Vec2>& pixels, const Corners<Vec2>& coordinates,
                      const Corners<PackedColor>& colors, float area) {
    // All the bits are tested, not just the alpha, since additive colours have an alpha of zero.
    if ((colors[0] | colors[1] | colors[2] | colors[3]) == 0) {
        return;
    }
    // In a target of 1920 by 1080 the limit is 103,680 pixels. Smaller quads use the mixed
    // program, so that different kinds can share a call.
    const bool isLarge = area > m_TargetSize.x * m_TargetSize.y * LARGE_SHARE;
    Place(brush.Kind, isLarge ? brush.Kind : Shading::Mixed, brush.Texture, pixels);
    const auto softness = static_cast<std::uint8_t>(ToByte(brush.Softness));
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        // The kind goes into the vertices because the mixed program picks its branch from it.
        m_List.Vertices.emplace_back(pixels[i], coordinates[i], brush.Measures, colors[i], brush.Kind, softness);
    }
}

void MeshWriter::Place(Shading kind, Shading program, Texture* texture, const Corners<Vec2>& pixels) {
    m_Order.Place(m_List, {kind, program, texture, m_Clip, TouchedPixels(pixels)});
}

} // namespace Engine
