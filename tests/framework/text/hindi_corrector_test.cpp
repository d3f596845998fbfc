/*
 * Checks the corrector that turns Hindi text into glyphs in drawing order, and its inverse. A few
 * telling rows are compared with known results, and random syllables then go through Correct and
 * Restore and must come back unchanged.
 */
#include "engine/text/unicode.h"
#include "framework/text/hindi_corrector.h"

#include <gtest/gtest.h>

#include <random>

namespace {

TEST(HindiCorrectorTest, GivesGlyphsInTheOrderTheyAreDrawn) {
    const auto& rows = HindiCorrector::gsub();
    ASSERT_EQ(rows.size(), 160u);
    const std::tuple<int, std::string, std::string> telling[] = {
        {6, "क्र", "\uF3D1"}, {36, "र्क", "क\uF005"}, {83, "क्", "\uF33A"}, {130, "कि", "\uF311क"}};
    for (const auto& [row, plain, corrected] : telling) {
        // Row numbers count from one, hence the subtraction.
        EXPECT_EQ(Engine::Unicode::Encode(rows[row - 1].source), plain);
        EXPECT_EQ(HindiCorrector::Correct(plain), corrected);
    }
    // The sign moves in front of its letter; one that follows a space has no letter to pass and
    // stays.
    EXPECT_EQ(HindiCorrector::Correct("\u091B\u093F  \u093F\u091B "), "\u093F\u091B  \u093F\u091B ");
}

TEST(HindiCorrectorTest, RestoreUndoesCorrectForAnySyllables) {
    constexpr std::u32string_view SIGNS = U"\u093E\u093F\u093F\u0940\u0941\u0942\u0947\u0948\u094D\u094D\u094D";
    constexpr std::u32string_view ENDINGS = U"\u0901\u0902 ";
    // The fixed seed repeats the same samples on each run.
    std::mt19937 random(1);
    const auto pick = [&](std::u32string_view from) { return from[random() % from.size()]; };
    for (int sample = 0; sample < 2000; ++sample) {
        std::u32string text;
        for (int syllable = 0; syllable < 8; ++syllable) {
            // Half the letters come from a short list, the rest from the 37 starting at क.
            // Repeated entries in SIGNS make joined letters frequent.
            text += random() % 2 ? pick(U"ररकटदषफढ") : static_cast<char32_t>(U'क' + random() % 37);
            text.append(random() % 5 ? 1 : 0, pick(SIGNS));
            text.append(random() % 5 ? 0 : 1, pick(ENDINGS));
        }
        const std::string plain = Engine::Unicode::Encode(text);
        ASSERT_EQ(HindiCorrector::Restore(HindiCorrector::Correct(plain)), plain);
    }
}

} // namespace
