/*
 * Draws a text from a cache that is built on demand in stages: the shaped layout, its arrangement
 * in the rectangle, and the quads of the glyphs shown so far. Queries go through Shaped or
 * Arranged, which compare the current fields and rectangle with what the cache was made from and
 * redo what is out of date. Content and Style can therefore be changed at will, with no call to
 * announce it.
 */
#include "engine/text/text.h"

#include "engine/text/glyph_field.h"
#include "engine/text/text_layout.h"

namespace Engine {
namespace {

constexpr float ITALIC_SLANT = 0.2f;

Corners<Vec2> QuadOf(const PlacedGlyph& glyph, const GlyphField& field, Vec2 boxCorner) {
    // The second axis leans to the right for italics: at a Size of 50, a point one em above the
    // baseline moves 10 units right, and points below it move left.
    const Affine toBox{{glyph.Size, 0}, {glyph.Italic ? ITALIC_SLANT * glyph.Size : 0, glyph.Size}, glyph.Origin};
    Corners<Vec2> corners = CornersOf(field.Bounds);
    for (Vec2& corner : corners) {
        corner = toBox.Point(corner) + boxCorner;
    }
    return corners;
}

/// The mesh writer multiplies by the text's colour, but a colour in the markup is to take its place.
Color Replacing(Color textColor, Color tint) {
    // A wanted 0.5 over a text colour of 0.25 gives 2, which the later product turns back into
    // 0.5. A text channel of 0 gives 0 and avoids the division. Alpha is not divided, so fading
    // the text fades tinted letters too.
    const auto ratio = [](float wanted, float given) { return given > 0 ? wanted / given : 0; };
    return {ratio(tint.r, textColor.r), ratio(tint.g, textColor.g), ratio(tint.b, textColor.b), tint.a};
}

Corners<Color> operator*(Corners<Color> colors, Color tint) {
    for (Color& color : colors) {
        color = color * tint;
    }
    return colors;
}

} // namespace

struct Text::Cache {
    struct Quad {
        // Points into Placed.Glyphs, so the quads must be cleared whenever Placed is replaced.
        const PlacedGlyph* Glyph;
        const GlyphImage* Image;
        Corners<Vec2> Points;
    };

    void AddQuadsUpTo(int visible) {
        for (const PlacedGlyph& glyph : Placed.Glyphs) {
            // Takes just the glyphs that are new: going from 3 to 5 adds those with a VisibleFrom
            // of 4 or 5. Box must be set by then.
            if (glyph.VisibleFrom <= QuadsVisibleUpTo || glyph.VisibleFrom > visible) {
                continue;
            }
            const GlyphField& field = GlyphField::Of(*glyph.Face, glyph.Index, glyph.Size);
            if (!field.Image.Distances.empty()) {
                Quads.push_back({&glyph, &field.Image, QuadOf(glyph, field, Box->Min)});
            }
        }
        QuadsVisibleUpTo = visible;
    }

    /// What the layout was made from.
    std::string Content;
    TextStyle Style;
    FontPtr Font;
    TextLayout Layout;

    // The last width asked for, whose answer is in Measured. Empty until the first question.
    std::optional<float> MeasuredWidth;
    Vec2 Measured{0, 0};

    std::optional<Rect> Box;
    Arrangement Placed;
    /// Grows as glyphs become visible, so a text that is typed out makes its fields a few at a time.
    std::vector<Quad> Quads;
    // VisibleFrom is at least 1, so 0 means that no glyph has been taken yet.
    int QuadsVisibleUpTo = 0;
};

Text::Text() = default;

Text::Text(const Setup& setup) : Content(setup.Content), Style(setup.Style) {
    // Color belongs to the base class, so it cannot stand in the initialiser list.
    Color = setup.Color;
}

// Defined here because destroying the unique_ptr needs the complete Cache.
Text::~Text() = default;

Text::Cache& Text::Shaped() const {
    const FontPtr font = CurrentFont();
    // The font is compared apart from the style, because a style without one stands for the
    // default font, which can be another one later.
    if (!m_Cache || m_Cache->Font != font || m_Cache->Style != Style || m_Cache->Content != Content) {
        // A new Cache also drops the measurement, the arrangement and the quads. References from
        // earlier calls end with the old one.
        m_Cache = std::make_unique<Cache>(Cache{Content, Style, font, TextLayout(Content, Style, *font)});
    }
    return *m_Cache;
}

Text::Cache& Text::Arranged() const {
    Cache& cache = Shaped();
    const Rect box = InnerRect();
    // A move without a change of size counts too, since the quads contain the corner of the box.
    if (cache.Box != box) {
        cache.Box = box;
        cache.Placed = cache.Layout.Arrange(box.Size());
        cache.Quads.clear();
        cache.QuadsVisibleUpTo = 0;
    }
    return cache;
}

Rect Text::InnerRect() const {
    const Rect outer = Owner().LocalRect();
    const Margins& margin = Style.Margin;
    return {outer.Min + Vec2(margin.Left, margin.Bottom), outer.Max - Vec2(margin.Right, margin.Top)};
}

const MaterialPtr& Text::OwnMaterial() {
    if (!Material) {
        // A copy, so that changes to it do not reach other texts in the same font.
        Material = std::make_shared<Engine::Material>(*CurrentFont()->Material);
    }
    return Material;
}

int Text::CharacterCount() const {
    return Shaped().Layout.CharacterCount();
}

std::optional<Vec2> Text::PreferredSize(float width) const {
    Cache& cache = Shaped();
    if (cache.MeasuredWidth != width) {
        cache.MeasuredWidth = width;
        // A width of 0 turns negative once a margin is taken off, and the layout treats both as no
        // limit.
        cache.Measured = cache.Layout.Measure(width - Style.Margin.Total().x) + Style.Margin.Total();
    }
    return cache.Measured;
}

Rect Text::RenderedBounds(bool onlyVisibleCharacters) const {
    const Cache& cache = Arranged();
    std::optional<Rect> bounds;
    for (const PlacedGlyph& glyph : cache.Placed.Glyphs) {
        if (!onlyVisibleCharacters || glyph.VisibleFrom <= MaxVisibleCharacters) {
            const Rect& cell = glyph.Cell;
            bounds = bounds ? Rect{glm::min(bounds->Min, cell.Min), glm::max(bounds->Max, cell.Max)} : cell;
        }
    }
    // Cells are relative to the corner of the inner rectangle and are moved into the object's
    // space here.
    return bounds ? Rect{bounds->Min + cache.Box->Min, bounds->Max + cache.Box->Min} : Rect{};
}

int Text::LineCount() const {
    return Arranged().Placed.LineCount;
}

bool Text::Overflows() const {
    return Arranged().Placed.Overflows;
}

void Text::Draw(MeshWriter& mesh) {
    Cache& cache = Arranged();
    // Lowering the count keeps the quads, and the loop below skips them, so raising it again makes
    // nothing anew.
    if (MaxVisibleCharacters > cache.QuadsVisibleUpTo) {
        cache.AddQuadsUpTo(MaxVisibleCharacters);
    }
    Corners<Engine::Color> colors{};
    if (ColorGradient) {
        colors = {ColorGradient->BottomLeft, ColorGradient->BottomRight, ColorGradient->TopRight,
                  ColorGradient->TopLeft};
    }
    if (!Material) {
        colors = colors * cache.Font->Material->GetColor(FACE_COLOR);
    }
    for (const auto& [glyph, image, points] : cache.Quads) {
        if (glyph->VisibleFrom <= MaxVisibleCharacters) {
            mesh.AddGlyph(*image, points, glyph->Tint ? colors * Replacing(Color, *glyph->Tint) : colors);
        }
    }
}

} // namespace Engine
