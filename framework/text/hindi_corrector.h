#pragma once
// Devanagari as a row of glyphs in the order they are drawn, with conjuncts, half forms and vowel variants as
// private-use code points. The engine shapes text itself and wants plain letters, so whatever has been through
// Correct goes through Restore before it reaches a Text.

#include <string>
#include <string_view>
#include <vector>

class HindiCorrector {
public:
    struct GSUB {
        std::u32string source;
        std::u32string dest;
    };

    /// The substitutions, in the order they are applied.
    static const std::vector<GSUB>& gsub();

    static std::string Correct(std::string_view text);
    /// Undoes Correct. Not for plain text, whose vowel signs it would move.
    static std::string Restore(std::string_view corrected);
};
