#pragma once
// One text in one style, ready to be set in any box. Each paragraph is measured once, so trying another width or size
// is only arithmetic; the lines that are finally chosen are shaped again on their own, to put each in reading order.

#include "engine/text/shaping.h"

#include <map>

namespace Engine {

struct PlacedGlyph {
    const Typeface* Face;
    unsigned Index;
    /// Where it stands on the baseline, and the size of its em.
    Vec2 Origin;
    float Size;
    bool Italic;
    std::optional<Color> Tint;
    /// It is drawn once so many characters are visible.
    int VisibleFrom;
    /// The room that it takes in its line.
    Rect Cell;
};

/// Positions are measured from the bottom-left corner of the box.
struct Arrangement {
    std::vector<PlacedGlyph> Glyphs;
    int LineCount = 0;
    bool Overflows = false;
};

class TextLayout {
public:
    TextLayout(std::string_view content, const TextStyle& style, const Font& font);

    int CharacterCount() const { return m_Letters.empty() ? 0 : m_Letters.back().Ordinal + 1; }
    /// The room taken at the style's full size. A width of 0 sets no limit.
    Vec2 Measure(float width) const;
    /// A side of the box that is 0 sets no limit.
    Arrangement Arrange(Vec2 box);

private:
    /// The letters from Begin up to End, without the line feed or the spaces that it was broken at.
    struct Line {
        int Begin = 0;
        int End = 0;
        bool RightToLeft = false;
        /// That of its largest letter.
        float Scale = 1;
        /// In ems below the top of the text.
        float Baseline = 0;
        bool EndsInEllipsis = false;
    };
    /// Lines, with the room that they take in ems.
    struct Block {
        std::vector<Line> Lines;
        Vec2 Extent{0, 0};
        bool SplitsWord = false;
    };
    struct Metrics {
        /// From the start of the text to this letter, in ems, as if it were all one line.
        double Distance = 0;
        bool StartsCluster = false;
        bool StartsWord = false;
    };

    void AddParagraph(int begin, int end, const Font& font);
    std::span<const Letter> LettersOf(const Line& line) const;
    const std::vector<ShapedGlyph>& GlyphsOf(const Line& line);

    int WithoutTrailingSpace(int begin, int end) const;
    float Width(int begin, int end) const;
    int LastFitting(int begin, int end, float width, bool Metrics::*boundary) const;
    Block Wrap(float width) const;
    void Append(Block& block, Line line) const;
    float FittingSize(Vec2 box) const;
    void Cut(Block& block, Vec2 room) const;
    void PlaceLine(const Line& line, float baseline, float boxWidth, float size, Arrangement& result);

    TextStyle m_Style;
    std::vector<Letter> m_Letters;
    /// One for each letter, and one for the end.
    std::vector<Metrics> m_Metrics;
    std::vector<Line> m_Paragraphs;
    std::map<std::pair<int, int>, std::vector<ShapedGlyph>> m_ShapedLines;
    Letter m_Ellipsis{.Code = U'…'};
};

} // namespace Engine
