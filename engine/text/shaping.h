#pragma once
// What the world's scripts ask of a paragraph: its typefaces, its direction, where it may be broken, and the glyphs
// that its letters become. Lengths are in ems of the style's size, so none of it depends on that size.

#include "engine/text/markup.h"

#include <span>
#include <vector>

namespace Engine {

struct ShapedGlyph {
    const Typeface* Face;
    unsigned Index;
    /// The first and the last letter of the cluster that the glyph is part of.
    int First;
    int Last;
    Vec2 Offset;
    float Advance;
};

/// Punctuation, spaces and marks go with the word beside them, so that a sentence keeps to one typeface.
void ChooseTypefaces(std::span<Letter> paragraph, const Font& font);

/// By the first letter that has a direction.
bool ReadsRightToLeft(std::span<const Letter> paragraph);

/// For each letter, whether a line may begin with it.
std::vector<bool> FindLineBreaks(std::span<const Letter> paragraph);

/// The glyphs of one line, from left to right.
std::vector<ShapedGlyph> ShapeLine(std::span<const Letter> line, bool rightToLeft, float spacing);

/// How much of `spacing` follows a letter: none in the scripts that it would tear apart.
float SpacingAfter(const Letter& letter, float spacing);

} // namespace Engine
