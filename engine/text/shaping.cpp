/*
 * Picks a typeface for each letter, finds a paragraph's direction and its possible breaks, and
 * shapes lines into glyphs, with ICU and raqm doing the script-specific work. ChooseTypefaces has
 * to run before ShapeLine, which returns nothing if a letter has no face. Letters and code points
 * stay one to one throughout, so an index into the span also serves as raqm's cluster number.
 */
#include "engine/text/shaping.h"

#include "engine/text/typeface.h"
#include "engine/text/unicode.h"

#include <raqm.h>
#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>

#include <algorithm>

namespace Engine {
namespace {

/// Strict rules keep small kana and the long-vowel mark off the start of a line.
constexpr const char* LINE_BREAK_RULES = "en@lb=strict";

UScriptCode ScriptOf(const Letter& letter) {
    UErrorCode status = U_ZERO_ERROR;
    return uscript_getScript(static_cast<UChar32>(letter.Code), &status);
}

// ICU numbers the common script 0, the inherited one 1 and the invalid code -1. A Latin or Arabic
// letter is above them; a comma, a digit or a combining accent is not.
bool BelongsToScript(const Letter& letter) {
    return ScriptOf(letter) > USCRIPT_INHERITED;
}

bool IsControl(const Letter& letter) {
    return u_charType(static_cast<UChar32>(letter.Code)) == U_CONTROL_CHAR;
}

const Typeface* OwnTypeface(const Letter& letter, const Font& font) {
    // Blanks are looked up as a plain space, so an unusual one does not bring in another typeface
    // just because the font lacks it.
    const char32_t code = Unicode::IsBlank(letter.Code) ? U' ' : letter.Code;
    if (const Typeface* face = font.TypefaceWith(code, letter.Weight)) {
        return face;
    }
    if (const Typeface* face = Typeface::FindWith(code, letter.Weight)) {
        return face;
    }
    return Typeface::FindWith(' ', letter.Weight); // for its "missing glyph" box
}

/// Figures do not borrow, so that they look the same in every language.
bool BorrowsTypeface(const Letter& letter, const Letter& word) {
    const auto code = static_cast<UChar32>(letter.Code);
    // The weight must match, since a bold comma after a regular word needs a bold face.
    if (BelongsToScript(letter) || u_isdigit(code) || letter.Weight != word.Weight || !word.Face) {
        return false;
    }
    // Ignorable characters such as joiners have nothing to draw, so they stay in the word's
    // typeface even if it lacks them. Another face would split the word into separate runs.
    return word.Face->Has(letter.Code) || u_hasBinaryProperty(code, UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

std::u32string CodesOf(std::span<const Letter> letters) {
    std::u32string codes;
    for (const Letter& letter : letters) {
        // Replaced and not removed, so that indices into the result still match the letters.
        codes += IsControl(letter) ? U' ' : letter.Code;
    }
    return codes;
}

// Opened on the first call and then reused. The iterator holds the text of its latest caller, so
// FindLineBreaks must not run on two threads at once.
UBreakIterator* LineBreaker() {
    static const icu::LocalUBreakIteratorPointer breaker = [] {
        UErrorCode status = U_ZERO_ERROR;
        return icu::LocalUBreakIteratorPointer(ubrk_open(UBRK_LINE, LINE_BREAK_RULES, nullptr, 0, &status));
    }();
    return breaker.getAlias();
}

/// Gives each glyph the end of its cluster, and each cluster its spacing.
void CloseClusters(std::vector<ShapedGlyph>& glyphs, std::span<const Letter> line, float spacing) {
    // The extra entry at the end stops the search below at the last letter. In a line of four
    // letters with glyphs that start at 0, 1 and 3, the middle one gets a Last of 2. Going by
    // letter index makes this work in either direction.
    std::vector<bool> startsCluster(line.size() + 1);
    startsCluster.back() = true;
    for (const ShapedGlyph& glyph : glyphs) {
        startsCluster[glyph.First] = true;
    }
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        ShapedGlyph& glyph = glyphs[i];
        while (!startsCluster[glyph.Last + 1]) {
            ++glyph.Last;
        }
        // Spacing goes on the last glyph of a cluster and not after the line's last glyph, so an
        // accent is not pushed off its base and three plain letters get two gaps.
        if (i + 1 < glyphs.size() && glyphs[i + 1].First != glyph.First) {
            glyph.Advance += SpacingAfter(line[glyph.First], spacing);
        }
    }
}

} // namespace

void ChooseTypefaces(std::span<Letter> paragraph, const Font& font) {
    // The first letter with a script gets its face ahead of the loop, so that an opening quote or
    // bracket before it can borrow that face.
    auto word = std::ranges::find_if(paragraph, BelongsToScript);
    if (word != paragraph.end()) {
        word->Face = OwnTypeface(*word, font);
    }
    for (auto letter = paragraph.begin(); letter != paragraph.end(); ++letter) {
        // Without such a letter, as in "123", `word` is the end and must not be dereferenced.
        const bool borrows = word != paragraph.end() && BorrowsTypeface(*letter, *word);
        letter->Face = borrows ? word->Face : OwnTypeface(*letter, font);
        // From here on, what follows borrows from this letter, whose face was set just above.
        if (BelongsToScript(*letter)) {
            word = letter;
        }
    }
}

bool ReadsRightToLeft(std::span<const Letter> paragraph) {
    for (const Letter& letter : paragraph) {
        const UCharDirection direction = u_charDirection(static_cast<UChar32>(letter.Code));
        // Digits, spaces and punctuation have none of these directions and are passed over, so
        // "123" before a Hebrew word still reads right to left. A paragraph of digits alone reads
        // left to right.
        if (direction == U_LEFT_TO_RIGHT || direction == U_RIGHT_TO_LEFT || direction == U_RIGHT_TO_LEFT_ARABIC) {
            return direction != U_LEFT_TO_RIGHT;
        }
    }
    return false;
}

std::vector<bool> FindLineBreaks(std::span<const Letter> paragraph) {
    const std::u16string units = Unicode::ToUtf16(CodesOf(paragraph));
    UErrorCode status = U_ZERO_ERROR;
    UBreakIterator* breaker = LineBreaker();
    // ICU refers to this text and does not copy it, so `units` must live until the last query
    // below, and the iterator needs a new text before it is used again.
    ubrk_setText(breaker, units.data(), static_cast<int>(units.size()), &status);

    // The first entry stays false, as the start of a paragraph is not a break.
    std::vector<bool> breaks(paragraph.size());
    int unit = 0;
    for (std::size_t i = 1; i < paragraph.size(); ++i) {
        // ICU counts in UTF-16 units. After an emoji outside the basic plane, the next letter is
        // at unit 2, not 1.
        unit += U16_LENGTH(paragraph[i - 1].Code);
        // Korean may be broken anywhere, but short texts read better in whole words.
        const bool inKoreanWord = ScriptOf(paragraph[i]) == USCRIPT_HANGUL && !Unicode::IsBlank(paragraph[i - 1].Code);
        breaks[i] = !inKoreanWord && ubrk_isBoundary(breaker, unit);
    }
    return breaks;
}

std::vector<ShapedGlyph> ShapeLine(std::span<const Letter> line, bool rightToLeft, float spacing) {
    if (line.empty() || std::ranges::any_of(line, [](const Letter& letter) { return !letter.Face; })) {
        return {};
    }
    const std::unique_ptr<raqm_t, void (*)(raqm_t*)> shaper(raqm_create(), raqm_destroy);
    const std::u32string characters = CodesOf(line);
    const std::vector<std::uint32_t> codes(characters.begin(), characters.end());
    raqm_set_text(shaper.get(), codes.data(), codes.size());
    // The paragraph's direction is passed in because a wrapped line may begin with a word that
    // runs the other way.
    raqm_set_par_direction(shaper.get(), rightToLeft ? RAQM_DIRECTION_RTL : RAQM_DIRECTION_LTR);
    // Unhinted advances grow evenly with the size, which lengths in ems rely on.
    raqm_set_freetype_load_flags(shaper.get(), FT_LOAD_NO_HINTING);
    for (std::size_t i = 0; i < line.size(); ++i) {
        raqm_set_freetype_face_range(shaper.get(), line[i].Face->Handle(), i, 1);
        // Spaced letters must not join. Every ligature begins with an f, and a language of its own puts that in a run
        // of its own. Turning the font's feature off would be plainer, but raqm 0.7 never frees its list of features.
        if (spacing != 0 && codes[i] == U'f') {
            raqm_set_language(shaper.get(), "zxx", i, 1);
        }
    }
    // Stays 0 if the layout fails, and the result is then empty.
    std::size_t count = 0;
    const raqm_glyph_t* shaped = raqm_layout(shaper.get()) ? raqm_get_glyphs(shaper.get(), &count) : nullptr;

    std::vector<ShapedGlyph> glyphs;
    glyphs.reserve(count);
    for (const raqm_glyph_t& glyph : std::span(shaped, count)) {
        const auto first = static_cast<int>(glyph.cluster);
        // Turns face units into ems of the style's size: an advance of half of UNITS_PER_EM comes
        // to 1 in a letter with a Scale of 2.
        const float scale = line[first].Scale / Typeface::UNITS_PER_EM;
        // Last starts out equal to First, and CloseClusters moves it on.
        glyphs.push_back({line[first].Face, glyph.index, first, first, Vec2(glyph.x_offset, glyph.y_offset) * scale,
                          static_cast<float>(glyph.x_advance) * scale});
    }
    CloseClusters(glyphs, line, spacing);
    return glyphs;
}

float SpacingAfter(const Letter& letter, float spacing) {
    const UScriptCode script = ScriptOf(letter);
    const bool joins = script == USCRIPT_ARABIC || script == USCRIPT_DEVANAGARI || script == USCRIPT_THAI;
    // A spacing of 0.1 after a letter with a Scale of 1.5 comes to 0.15.
    return joins ? 0 : spacing * letter.Scale;
}

} // namespace Engine
