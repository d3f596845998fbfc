#pragma once
// Text, shaped and laid out in its object's rectangle. It is UTF-8 in logical order, in any script; "characters" are
// code points, not counting markup. Markup is <b>, <i>, <color=#RRGGBB[AA]>, <size=N[%]> with their closing tags, and
// <br>; anything else in angle brackets is shown as it stands. Layout is redone only when something has changed.
// A rectangle with no width or no height sets no limit that way.

#include "engine/render/graphic.h"
#include "engine/text/font.h"

#include <limits>
#include <memory>
#include <string>

namespace Engine {

/// Start and End follow the direction of the text: Start is the left, or the right for right-to-left text.
enum class Align { Start, Centre, End, Left, Right };
enum class VerticalAlign { Top, Middle, Bottom };
enum class Overflow { Spill, Truncate, Ellipsis };

struct TextStyle {
    /// None is Font::Default.
    FontPtr Font;
    float Size = 44;
    FontWeight Weight = FontWeight::Medium;
    Engine::Align Align = Align::Centre;
    Engine::VerticalAlign VerticalAlign = VerticalAlign::Middle;
    bool Wrap = true;
    /// Shrinks from Size down to MinSize as far as it must to fit the rectangle.
    bool AutoSize = false;
    float MinSize = 20;
    /// Extra room between letters, in ems. Scripts whose letters join ignore it.
    float CharacterSpacing = 0;
    /// From one baseline to the next, in ems.
    float LineHeight = 1.3f;
    bool Italic = false;
    bool UpperCase = false;
    bool RichText = true;
    /// Forces right-to-left paragraphs; otherwise the first letter decides.
    bool RightToLeft = false;
    Engine::Overflow Overflow = Overflow::Spill;
    Margins Margin;

    bool operator==(const TextStyle&) const = default;
};

/// A colour for each corner of every glyph.
struct CornerColors {
    Color TopLeft;
    Color TopRight;
    Color BottomLeft;
    Color BottomRight;

    bool operator==(const CornerColors&) const = default;
};

class Text : public Graphic {
public:
    static constexpr int ALL_CHARACTERS = std::numeric_limits<int>::max();
    /// The colour of its material that a text is multiplied by.
    static constexpr std::string_view FACE_COLOR = "_FaceColor";

    struct Setup {
        std::string Content;
        TextStyle Style;
        Engine::Color Color;
    };
    Text();
    explicit Text(const Setup& setup);
    ~Text() override;

    std::string Content;
    TextStyle Style;
    /// Only so many characters are drawn. They stand where, and look as, they do in the whole text.
    int MaxVisibleCharacters = ALL_CHARACTERS;
    std::optional<CornerColors> ColorGradient;

    /// The style's font, or else the default.
    FontPtr CurrentFont() const { return Style.Font ? Style.Font : Font::Default(); }
    /// Material, which is first made a copy of the font's if there is none.
    const MaterialPtr& OwnMaterial();

    /// Does at once the work that the next query or frame would do.
    void LayOutNow() const { Arranged(); }
    int CharacterCount() const;
    /// The room that the whole text needs at its full size, wrapped at `width` (0 for not at all).
    std::optional<Vec2> PreferredSize(float width = 0) const override;
    /// The extent of the text as laid out in its rectangle, in the object's own space.
    Rect RenderedBounds(bool onlyVisibleCharacters = false) const;
    int LineCount() const;
    /// Whether the text is larger than its rectangle even after shrinking.
    bool Overflows() const;

    void Draw(MeshWriter& mesh) override;

private:
    struct Cache;

    /// The cache, with its layout brought up to date with Content and Style.
    Cache& Shaped() const;
    /// The same, and with the layout arranged in the rectangle.
    Cache& Arranged() const;
    Rect InnerRect() const;

    mutable std::unique_ptr<Cache> m_Cache;
};

} // namespace Engine
