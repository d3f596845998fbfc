/*
 * Lays out arbitrary text in a font, style and box that the input itself chooses, and checks that
 * the result is finite, complete and repeatable. Setting takes its bytes off the front of the
 * input, so it must be built before the layout, which gets only what is left. The layout is then
 * measured, arranged and arranged again, and each glyph of the first arrangement is checked.
 */
#include "engine/text/text_layout.h"
#include "framework/text/ph_text_mesh_settings.h"
#include "tests/fuzz/fuzz_targets.h"

#include <cmath>

namespace {

constexpr float SIZES[] = {1, 20, 44, 90, 300};
constexpr Vec2 BOXES[] = {{0, 0}, {1, 1}, {300, 0}, {300, 60}, {900, 400}, {0, 120}};

/// Each font that the languages use, and the default.
std::vector<FontPtr> LanguageFonts() {
    const PHTextMeshSettings& settings = PHTextMeshSettings::Shared();
    // The default font goes in first, so the list is not empty even if no language has a font, and
    // the remainder by its size is defined. Fonts that several languages share are listed once.
    std::vector<FontPtr> fonts{Font::Default()};
    for (const auto& binding : settings.FontAssetsForSpecificLanguages) {
        if (binding.FontAsset && std::ranges::find(fonts, binding.FontAsset) == fonts.end()) {
            fonts.push_back(binding.FontAsset);
        }
    }
    return fonts;
}

/// The first bytes choose the font, the size, the style and the box.
struct Setting {
    // The view is the caller's own and loses up to four bytes here. When it runs out, zeros stand
    // in: an empty input gets the first font, size 1, wrapping on and the empty box.
    explicit Setting(std::string_view& bytes) {
        const auto next = [&bytes] {
            const auto byte = static_cast<unsigned char>(bytes.empty() ? 0 : bytes.front());
            bytes.remove_prefix(bytes.empty() ? 0 : 1);
            return byte;
        };
        static PerRun<std::vector<FontPtr>> fonts;
        if (fonts->empty()) {
            *fonts = LanguageFonts();
        }
        Font = (*fonts)[next() % fonts->size()];
        Style.Size = SIZES[next() % std::size(SIZES)];
        const unsigned flags = next();
        Style.Wrap = (flags & 1) == 0;
        Style.AutoSize = (flags & 2) != 0;
        Style.UpperCase = (flags & 4) != 0;
        Style.RightToLeft = (flags & 8) != 0;
        Style.Italic = (flags & 16) != 0;
        // The three bits left give 0 to 7, brought down to one of three values.
        Style.Overflow = static_cast<Overflow>((flags >> 5) % 3);
        // One byte gives both box and alignment. With six boxes, 20 leaves the remainder 2, the
        // box of 300 by 0, and the quotient 3, which is the alignment.
        const unsigned place = next();
        Box = BOXES[place % std::size(BOXES)];
        Style.Align = static_cast<Align>(place / std::size(BOXES) % 5);
    }

    FontPtr Font;
    TextStyle Style;
    Vec2 Box;
};

bool IsFinite(Vec2 point) {
    return std::isfinite(point.x) && std::isfinite(point.y);
}

void CheckGlyphs(const Arrangement& arrangement, int characters) {
    for (const PlacedGlyph& glyph : arrangement.Glyphs) {
        Require(glyph.Face != nullptr, "every glyph has a typeface");
        Require(IsFinite(glyph.Origin) && IsFinite(glyph.Cell.Min) && IsFinite(glyph.Cell.Max) &&
                    std::isfinite(glyph.Size),
                "every glyph stands somewhere");
        // Characters count from 1. A glyph above the total would stay hidden even with the whole
        // text revealed.
        Require(glyph.VisibleFrom >= 1 && glyph.VisibleFrom <= characters, "every glyph shows with a character");
    }
}

} // namespace

// Through markup, shaping and layout, as a Text lays its content out.
void FuzzMarkup(std::string_view bytes) {
    const Setting setting(bytes);
    TextLayout layout(bytes, setting.Style, *setting.Font);
    Require(IsFinite(layout.Measure(setting.Box.x)), "a text has a size");
    const Arrangement first = layout.Arrange(setting.Box);
    CheckGlyphs(first, layout.CharacterCount());
    // The same layout is used again, so anything the first call left behind in it would show as a
    // difference.
    const Arrangement again = layout.Arrange(setting.Box);
    Require(again.Glyphs.size() == first.Glyphs.size() && again.LineCount == first.LineCount,
            "a text is arranged alike each time");
}
