/*
 * Breaks a text into lines, fits them to a box and places their glyphs. The constructor shapes
 * each paragraph once and stores a running distance and break flags for its letters, so Wrap can
 * try any width by subtraction, without shaping again. Lengths stay in ems while wrapping, so
 * trying another size only means dividing the box by it. Arrange picks the size, wraps, cuts if it
 * has to and then places each line. The stored distances and shaped lines go by letter index, so
 * m_Letters must keep its length and order after construction.
 */
#include "engine/text/text_layout.h"

#include "engine/text/unicode.h"

#include <algorithm>
#include <numeric>

namespace Engine {
namespace {

// Every script gets the same line box, which has the capitals in its middle, so a translation sits where the
// original does.
constexpr float ASCENT = 0.95f;
// With ASCENT this makes a box of 1.2 em, so a LineHeight of 1.3 leaves 0.1 em between lines.
constexpr float DESCENT = 0.25f;

/// In ems. A box that was sized from a measurement must not fail it by a rounding.
constexpr float SLACK = 0.002f;
// In the text's own units, unlike SLACK: how close the search in FittingSize comes.
constexpr float SIZE_PRECISION = 0.25f;
// Keeps the divisions by the size away from zero.
constexpr float SMALLEST_SIZE = 0.01f;

bool Exceeds(float length, float limit) {
    // A limit of zero or less is no limit. Against a limit of 10, 10.001 still fits and 10.01 does
    // not.
    return limit > 0 && length > limit + SLACK;
}

bool Exceeds(Vec2 extent, Vec2 room) {
    return Exceeds(extent.x, room.x) || Exceeds(extent.y, room.y);
}

float TotalAdvance(const std::vector<ShapedGlyph>& glyphs) {
    return std::accumulate(glyphs.begin(), glyphs.end(), 0.0f,
                           [](float sum, const ShapedGlyph& glyph) { return sum + glyph.Advance; });
}

/// The share of the spare width that lies to the left of a line.
float LeftShare(Align align, bool rightToLeft) {
    if (align == Align::Centre) {
        return 0.5f;
    }
    // 1 puts the line against the right edge: for Right, for Start in right-to-left text and for
    // End in left-to-right text.
    return align == Align::Right || align == (rightToLeft ? Align::Start : Align::End) ? 1 : 0;
}

float TopShare(VerticalAlign align) {
    if (align == VerticalAlign::Middle) {
        return 0.5f;
    }
    return align == VerticalAlign::Bottom ? 1 : 0;
}

} // namespace

// There is one more metric than there are letters, so that the end of the last letter has a
// distance as well.
TextLayout::TextLayout(std::string_view content, const TextStyle& style, const Font& font)
    : m_Style(style), m_Letters(ReadMarkup(content, style, font.Language)), m_Metrics(m_Letters.size() + 1) {
    m_Style.Size = std::max(m_Style.Size, SMALLEST_SIZE);
    const auto count = static_cast<int>(m_Letters.size());
    // Runs up to and including `count`, which closes the last paragraph without a newline.
    // "a\n\nb" gives the ranges 0 to 1, 2 to 2 and 3 to 4; the empty one becomes an empty line.
    // Empty content gives no paragraphs.
    for (int begin = 0, end = 0; count > 0 && end <= count; ++end) {
        if (end == count || m_Letters[end].Code == '\n') {
            AddParagraph(begin, end, font);
            begin = end + 1;
        }
    }
    if (style.Overflow == Overflow::Ellipsis) {
        m_Ellipsis.Weight = style.Weight;
        ChooseTypefaces({&m_Ellipsis, 1}, font);
    }
}

void TextLayout::AddParagraph(int begin, int end, const Font& font) {
    // Trailing spaces are left out before shaping, so they add nothing to a width.
    end = WithoutTrailingSpace(begin, end);
    const std::span letters = std::span(m_Letters).subspan(begin, end - begin);
    ChooseTypefaces(letters, font);
    const Line& paragraph = m_Paragraphs.emplace_back(
        Line{.Begin = begin, .End = end, .RightToLeft = m_Style.RightToLeft || ReadsRightToLeft(letters)});

    for (const ShapedGlyph& glyph : GlyphsOf(paragraph)) {
        m_Metrics[begin + glyph.First].StartsCluster = true;
        // The advance goes to the slot behind the cluster's last letter. The sum below then makes
        // Distance the length of all that comes before a letter: advances of 0.5 and 0.6 become
        // distances of 0, 0.5 and 1.1.
        m_Metrics[begin + glyph.Last + 1].Distance += glyph.Advance;
    }
    // Without wrapping no letter starts a word, but the flags must still match the letters in
    // number.
    const std::vector<bool> breaks = m_Style.Wrap ? FindLineBreaks(letters) : std::vector<bool>(letters.size());
    for (int i = begin; i < end; ++i) {
        m_Metrics[i].StartsWord = breaks[i - begin];
        // Each paragraph counts from 0, since the one before it writes no further than its
        // newline. Distances can be compared only within one paragraph.
        m_Metrics[i + 1].Distance += m_Metrics[i].Distance;
    }
}

std::span<const Letter> TextLayout::LettersOf(const Line& line) const {
    return std::span(m_Letters).subspan(line.Begin, line.End - line.Begin);
}

const std::vector<ShapedGlyph>& TextLayout::GlyphsOf(const Line& line) {
    // The range is enough as a key, because it lies within one paragraph and so has one direction.
    // A line that was not wrapped finds the glyphs that AddParagraph had shaped.
    const auto [entry, isNew] = m_ShapedLines.try_emplace({line.Begin, line.End});
    if (isNew) {
        entry->second = ShapeLine(LettersOf(line), line.RightToLeft, m_Style.CharacterSpacing);
    }
    return entry->second;
}

int TextLayout::WithoutTrailingSpace(int begin, int end) const {
    while (end > begin && Unicode::IsSpace(m_Letters[end - 1].Code)) {
        --end;
    }
    return end;
}

float TextLayout::Width(int begin, int end) const {
    // Spaces at the end do not count, so the space after a word cannot push that word to the next
    // line.
    return static_cast<float>(m_Metrics[WithoutTrailingSpace(begin, end)].Distance - m_Metrics[begin].Distance);
}

/// The last boundary up to which the letters fit the width; `begin` when there is none.
int TextLayout::LastFitting(int begin, int end, float width, bool Metrics::*boundary) const {
    int fitting = begin;
    for (int i = begin + 1; i <= end; ++i) {
        // `end` counts as a boundary even without a flag. With letters of 1 em and a width of 5,
        // "aaa bbb cc" has boundaries at 4 and 8; the first needs 3 and fits, the second needs 7,
        // so the result is 4.
        if (i == end || m_Metrics[i].*boundary) {
            if (Exceeds(Width(begin, i), width)) {
                break;
            }
            fitting = i;
        }
    }
    return fitting;
}

TextLayout::Block TextLayout::Wrap(float width) const {
    Block block;
    for (const Line& paragraph : m_Paragraphs) {
        int begin = paragraph.Begin;
        // The body runs at least once, so an empty paragraph still takes up a line.
        do {
            int end = m_Style.Wrap ? LastFitting(begin, paragraph.End, width, &Metrics::StartsWord) : paragraph.End;
            if (end == begin && begin < paragraph.End) {
                block.SplitsWord = true;
                // Not even one word fits, so the line is broken between clusters. At least one
                // letter is taken, or a box narrower than a letter would keep the loop from ever
                // ending.
                end = std::max(LastFitting(begin, paragraph.End, width, &Metrics::StartsCluster), begin + 1);
                // Moves on to a whole cluster, and past spaces so that the next line does not
                // begin with one.
                while (end < paragraph.End &&
                       (!m_Metrics[end].StartsCluster || Unicode::IsSpace(m_Letters[end].Code))) {
                    ++end;
                }
            }
            Append(block, {begin, WithoutTrailingSpace(begin, end), paragraph.RightToLeft});
            begin = end;
        } while (begin < paragraph.End);
    }
    return block;
}

void TextLayout::Append(Block& block, Line line) const {
    // The largest letter sets the height of the line. An empty line has no letters to compare and
    // keeps its default Scale.
    if (line.Begin < line.End) {
        line.Scale = std::ranges::max(LettersOf(line), {}, &Letter::Scale).Scale;
    }
    line.Baseline = ASCENT * line.Scale;
    if (!block.Lines.empty()) {
        const float leading = m_Style.LineHeight - ASCENT - DESCENT;
        // At a LineHeight of 1.3 and a Scale of 1, the first baseline is at 0.95 with an extent of
        // 1.2, and the second is at 0.95 + 1.2 + 0.1 = 2.25.
        line.Baseline += block.Extent.y + leading * line.Scale;
    }
    block.Extent = {std::max(block.Extent.x, Width(line.Begin, line.End)), line.Baseline + DESCENT * line.Scale};
    block.Lines.push_back(line);
}

Vec2 TextLayout::Measure(float width) const {
    // A width of 440 at a Size of 44 wraps at 10 ems. AutoSize plays no part here.
    return Wrap(width / m_Style.Size).Extent * m_Style.Size;
}

/// A word that is too long for a line makes the text shrink before it is split.
float TextLayout::FittingSize(Vec2 box) const {
    const auto fits = [&](float size) {
        const Block block = Wrap(box.x / size);
        return !block.SplitsWord && !Exceeds(block.Extent, box / size);
    };
    if (!m_Style.AutoSize || fits(m_Style.Size)) {
        return m_Style.Size;
    }
    // The constructor has raised Size to at least SMALLEST_SIZE, so the bounds of the clamp are in
    // order.
    float small = std::clamp(m_Style.MinSize, SMALLEST_SIZE, m_Style.Size);
    float large = m_Style.Size;
    // Halves the range until it is narrow enough: from 20 to 44 takes seven steps. `large` has
    // failed, and `small` either fits or is still the minimum, which is returned even when the
    // text does not fit at it.
    while (large - small > SIZE_PRECISION) {
        const float middle = (small + large) / 2;
        (fits(middle) ? small : large) = middle;
    }
    return small;
}

/// Drops the lines and the letters that lie outside the room. The first line always stays.
void TextLayout::Cut(Block& block, Vec2 room) const {
    const std::size_t lineCount = block.Lines.size();
    while (block.Lines.size() > 1 && Exceeds(block.Extent.y, room.y)) {
        block.Lines.pop_back();
        block.Extent.y = block.Lines.back().Baseline + DESCENT * block.Lines.back().Scale;
    }
    const bool ellipsis = m_Style.Overflow == Overflow::Ellipsis;
    const float ellipsisWidth = ellipsis ? TotalAdvance(ShapeLine({&m_Ellipsis, 1}, false, 0)) : 0;
    for (Line& line : block.Lines) {
        // When lines were dropped, the last one left gets the ellipsis even if it fits the width.
        const bool endsEarly = &line == &block.Lines.back() && block.Lines.size() < lineCount;
        if (endsEarly || Exceeds(Width(line.Begin, line.End), room.x)) {
            // In a room of 10 ems, an ellipsis of 1 em leaves 9 for the letters. The result stays
            // above zero in a narrow room, because zero would lift the limit.
            const float width = room.x > 0 ? std::max(room.x - ellipsisWidth * line.Scale, SLACK) : 0;
            const int end = LastFitting(line.Begin, line.End, width, &Metrics::StartsCluster);
            // Trimmed so that the ellipsis follows the last letter without a gap.
            line.End = WithoutTrailingSpace(line.Begin, end);
            line.EndsInEllipsis = ellipsis;
        }
    }
}

Arrangement TextLayout::Arrange(Vec2 box) {
    const float size = FittingSize(box);
    Block block = Wrap(box.x / size);
    // Found before the cut, so it stays true for a text that was shortened to fit.
    Arrangement result{.Overflows = Exceeds(block.Extent, box / size)};
    if (result.Overflows && m_Style.Overflow != Overflow::Spill) {
        Cut(block, box / size);
    }
    result.LineCount = static_cast<int>(block.Lines.size());
    // Heights count upwards from the bottom of the box. In a box of 100, a middle-aligned text of
    // 60 has its top at 80; one of 120 has it at 110 and spills equally both ways.
    const float top = box.y - (box.y - block.Extent.y * size) * TopShare(m_Style.VerticalAlign);
    for (const Line& line : block.Lines) {
        PlaceLine(line, top - line.Baseline * size, box.x, size, result);
    }
    return result;
}

void TextLayout::PlaceLine(const Line& line, float baseline, float boxWidth, float size, Arrangement& result) {
    std::span<const Letter> letters = LettersOf(line);
    // Declared outside the branch because `letters` may refer to it until the end of the method.
    std::vector<Letter> shortened;
    if (line.EndsInEllipsis) {
        shortened.assign(letters.begin(), letters.end());
        Letter& ellipsis = shortened.emplace_back(m_Ellipsis);
        // Shares the ordinal of the last letter kept, so both appear together. The lower bound of
        // 0 is for an empty line at the very start.
        ellipsis.Ordinal = m_Letters[std::max(line.End - 1, 0)].Ordinal;
        ellipsis.Scale = line.Scale;
        letters = shortened;
    }
    // A line with an ellipsis is shaped anew and not stored, since its extra letter is not in
    // m_Letters.
    const std::vector<ShapedGlyph> glyphs =
        line.EndsInEllipsis ? ShapeLine(letters, line.RightToLeft, m_Style.CharacterSpacing) : GlyphsOf(line);

    // The cell covers the line's box and not the ink, so its height is the same for every glyph of
    // the line.
    const float bottom = baseline - DESCENT * line.Scale * size;
    const float top = baseline + ASCENT * line.Scale * size;
    // A centred line of 60 in a box of 100 starts at 20. The glyphs come from left to right, so
    // the pen moves only by their advances, in either direction of text.
    float pen = (boxWidth - TotalAdvance(glyphs) * size) * LeftShare(m_Style.Align, line.RightToLeft);
    for (const ShapedGlyph& glyph : glyphs) {
        const Letter& letter = letters[glyph.First];
        const float next = pen + glyph.Advance * size;
        // A glyph waits for the last letter of its cluster: one that covers the ordinals 2 and 3
        // has a VisibleFrom of 4.
        result.Glyphs.push_back({.Face = glyph.Face,
                                 .Index = glyph.Index,
                                 .Origin = Vec2(pen, baseline) + glyph.Offset * size,
                                 .Size = letter.Scale * size,
                                 .Italic = letter.Italic,
                                 .Tint = letter.Tint,
                                 .VisibleFrom = letters[glyph.Last].Ordinal + 1,
                                 .Cell = {{pen, bottom}, {next, top}}});
        pen = next;
    }
}

} // namespace Engine
