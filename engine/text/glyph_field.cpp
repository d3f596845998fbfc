// Distances are measured to the outline itself, and only from the texels near it; a plain rendering of the glyph says
// which side they are on. That is exact, and several times faster than FreeType's own distance renderers.

#include "engine/text/glyph_field.h"

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>

#include <map>

namespace Engine {
namespace {

struct Resolution {
    int TexelsPerEm;
    /// In texels: enough for a smooth edge at the smallest scale that such text is seen at.
    int Spread;
};

constexpr Resolution COARSE{48, 3};
constexpr Resolution FINE{112, 5};
constexpr float LARGEST_COARSE_SIZE = 60;

constexpr int UNITS_PER_TEXEL = 64;
constexpr float SEGMENT_LENGTH = 2.5f;
constexpr std::uint8_t HALF_COVERED = 128;
constexpr std::uint8_t FULLY_COVERED = 250;

struct Segment {
    Vec2 From;
    Vec2 To;
};

/// Turns an outline into short straight pieces, in texels.
class Flattener {
public:
    // Lines, conic and cubic curves share CurveTo, with one, two or three points after the pen.
    // FreeType closes a contour itself by drawing a last line to its start.
    static std::vector<Segment> Run(FT_Outline& outline) {
        Flattener flattener;
        const FT_Outline_Funcs steps{MoveTo, CurveTo<const FT_Vector*>, CurveTo<const FT_Vector*, const FT_Vector*>,
                                     CurveTo<const FT_Vector*, const FT_Vector*, const FT_Vector*>};
        FT_Outline_Decompose(&outline, &steps, &flattener);
        return std::move(flattener.m_Segments);
    }

private:
    static Vec2 InTexels(const FT_Vector* point) { return Vec2(point->x, point->y) / float{UNITS_PER_TEXEL}; }

    static int MoveTo(const FT_Vector* point, void* self) {
        static_cast<Flattener*>(self)->m_Pen = InTexels(point);
        return 0;
    }

    template <class... Point>
    static int CurveTo(Point... points, void* self) {
        auto& flattener = *static_cast<Flattener*>(self);
        flattener.AddBezier(std::array{flattener.m_Pen, InTexels(points)...});
        return 0;
    }

    // Cuts lines as well as curves, which lets IsBuried drop just the hidden stretch of a long
    // edge and keeps the boxes that MeasureFrom visits small. The path through the control points
    // is never shorter than the curve, so pieces average at most SEGMENT_LENGTH: 6 texels give 3
    // pieces, and a length of 0 gives none.
    template <std::size_t N>
    void AddBezier(const std::array<Vec2, N>& controls) {
        float length = 0;
        for (std::size_t i = 1; i < N; ++i) {
            length += glm::distance(controls[i - 1], controls[i]);
        }
        const int pieces = static_cast<int>(std::ceil(length / SEGMENT_LENGTH));
        for (int piece = 1; piece <= pieces; ++piece) {
            std::array<Vec2, N> blend = controls;
            for (std::size_t order = N - 1; order > 0; --order) {
                for (std::size_t i = 0; i < order; ++i) {
                    blend[i] = Mix(blend[i], blend[i + 1], static_cast<float>(piece) / static_cast<float>(pieces));
                }
            }
            m_Segments.push_back({m_Pen, blend[0]});
            m_Pen = blend[0];
        }
    }

    Vec2 m_Pen{0, 0};
    std::vector<Segment> m_Segments;
};

/// The texels of one glyph while it is being made, top row first. The outline keeps `spread` away from every side.
class FieldBuilder {
public:
    // The members are initialised in the order declared, and m_Squared needs m_Coverage and
    // m_Spread. It starts at the square of the spread, the farthest distance kept, so texels that
    // no segment reaches stay wholly inside or outside.
    FieldBuilder(FT_Library library, FT_Outline& outline, Int2 size, int spread)
        : m_Size(size),
          m_Spread(static_cast<float>(spread)),
          m_Coverage(size.x * size.y),
          m_Squared(m_Coverage.size(), m_Spread * m_Spread) {
        const FT_Bitmap target{.rows = static_cast<unsigned>(size.y),
                               .width = static_cast<unsigned>(size.x),
                               .pitch = size.x,
                               .buffer = m_Coverage.data(),
                               .num_grays = 256,
                               .pixel_mode = FT_PIXEL_MODE_GRAY};
        FT_Outline_Get_Bitmap(library, &outline, &target);
        for (const Segment& segment : Flattener::Run(outline)) {
            // A segment without length would make IsBuried and MeasureFrom divide by zero.
            if (segment.From != segment.To && !IsBuried(segment)) {
                MeasureFrom(segment);
            }
        }
    }

    GlyphImage Finish() const {
        GlyphImage image{.Size = m_Size, .Distances = std::vector<std::uint8_t>(m_Coverage.size()), .Spread = m_Spread};
        for (std::size_t i = 0; i < m_Coverage.size(); ++i) {
            const float distance = std::sqrt(m_Squared[i]) / m_Spread * (m_Coverage[i] >= HALF_COVERED ? 1 : -1);
            // The edge lies at 128. With a spread of 3, a texel 1.5 inside gives 128 + 128 * 0.5 =
            // 192 and one 1.5 outside gives 64; a full spread inside would be 256, hence the
            // limit.
            image.Distances[i] = static_cast<std::uint8_t>(std::min(128 + 128 * distance, 255.0f));
        }
        return image;
    }

private:
    // Outlines have y upwards while row 0 is the top: at a height of 10, y = 0 is row 9.
    int IndexOf(int x, int y) const { return (m_Size.y - 1 - y) * m_Size.x + x; }

    bool IsCovered(Vec2 point) const {
        return m_Coverage[IndexOf(static_cast<int>(point.x), static_cast<int>(point.y))] >= FULLY_COVERED;
    }

    /// Many glyphs are drawn as strokes that overlap. An edge with ink on both sides would show as a seam.
    bool IsBuried(const Segment& segment) const {
        const Vec2 middle = (segment.From + segment.To) / 2.0f;
        const Vec2 along = glm::normalize(segment.To - segment.From) / 2.0f;
        const Vec2 across(along.y, -along.x);
        return IsCovered(middle + across) && IsCovered(middle - across);
    }

    void MeasureFrom(const Segment& segment) {
        // Texels farther off than the spread could not go below the starting value, so only the
        // box around the segment is visited.
        const Int2 low = glm::max(Int2(glm::min(segment.From, segment.To) - m_Spread), 0);
        const Int2 high = glm::min(Int2(glm::max(segment.From, segment.To) + m_Spread), m_Size - 1);
        const Vec2 run = segment.To - segment.From;
        const Vec2 perLength = run / glm::dot(run, run);
        for (int y = low.y; y <= high.y; ++y) {
            float* row = &m_Squared[IndexOf(0, y)];
            const float dy = static_cast<float>(y) + 0.5f - segment.From.y;
            for (int x = low.x; x <= high.x; ++x) {
                const float dx = static_cast<float>(x) + 0.5f - segment.From.x;
                // How far along the segment the nearest point lies, 0 at From and 1 at To;
                // clamping makes an end the nearest point for texels beyond it.
                const float t = Clamp01(dx * perLength.x + dy * perLength.y);
                const float gapX = dx - t * run.x;
                const float gapY = dy - t * run.y;
                row[x] = std::min(row[x], gapX * gapX + gapY * gapY);
            }
        }
    }

    Int2 m_Size;
    float m_Spread;
    std::vector<std::uint8_t> m_Coverage;
    std::vector<float> m_Squared;
};

GlyphField Make(const Typeface& typeface, unsigned glyph, Resolution resolution) {
    FT_Face face = typeface.Handle();
    // A glyph without an outline, such as a space, gives an empty field.
    if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 || face->glyph->outline.n_points == 0) {
        return {};
    }
    FT_Outline& outline = face->glyph->outline;
    constexpr FT_Fixed ONE = 1 << 16;
    // A 16.16 factor. Multiplying first keeps the fraction that whole-number division would lose,
    // and even FINE reaches just 65536 * 112 * 64 = 469,762,048, which fits 32 bits.
    const FT_Fixed scale = ONE * resolution.TexelsPerEm * UNITS_PER_TEXEL / Typeface::UNITS_PER_EM;
    const FT_Matrix shrink{scale, 0, 0, scale};
    FT_Outline_Transform(&outline, &shrink);

    FT_BBox ink;
    FT_Outline_Get_CBox(&outline, &ink);
    // Ink that begins at -70 units, or -1.09 texels, is floored to -2 and with a spread of 3 gives
    // -5. Moving the outline by whole texels then puts that corner at 0.
    const Int2 low = Int2(glm::floor(Vec2(ink.xMin, ink.yMin) / float{UNITS_PER_TEXEL})) - resolution.Spread;
    const Int2 high = Int2(glm::ceil(Vec2(ink.xMax, ink.yMax) / float{UNITS_PER_TEXEL})) + resolution.Spread;
    FT_Outline_Translate(&outline, -low.x * UNITS_PER_TEXEL, -low.y * UNITS_PER_TEXEL);

    const auto em = static_cast<float>(resolution.TexelsPerEm);
    return {FieldBuilder(face->glyph->library, outline, high - low, resolution.Spread).Finish(),
            {Vec2(low) / em, Vec2(high) / em}};
}

} // namespace

const GlyphField& GlyphField::Of(const Typeface& face, unsigned glyph, float size) {
    static std::map<std::tuple<const Typeface*, unsigned, bool>, GlyphField> made;
    const bool fine = size > LARGEST_COARSE_SIZE;
    // Sizes 20 and 60 share one entry and 61 takes another. Empty results are kept as well, and a
    // map does not move its entries, so references given out stay valid.
    const auto [entry, isNew] = made.try_emplace({&face, glyph, fine});
    if (isNew) {
        entry->second = Make(face, glyph, fine ? FINE : COARSE);
    }
    return entry->second;
}

} // namespace Engine
