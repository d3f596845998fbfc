/*
 * Turns Devanagari text into glyphs in drawing order and back, through one ordered table of
 * substitutions. Each Add function appends a group of rows, and gsub joins the groups once and
 * keeps the result. Correct applies the rows from first to last and then moves the leftover SIGN_I
 * characters; Restore undoes these steps in the opposite order.
 */
#include "framework/text/hindi_corrector.h"

#include "engine/text/unicode.h"

#include <ranges>

namespace {

using Engine::Unicode::Decode;
using Engine::Unicode::Encode;
using Table = std::vector<HindiCorrector::GSUB>;
using Letters = std::u32string_view;

constexpr char32_t FIRST_CONSONANT = U'क';
constexpr char32_t LAST_CONSONANT = U'ह';
constexpr char32_t RA = U'र';
constexpr char32_t VIRAMA = 0x094D;
constexpr char32_t SIGN_I = 0x093F;
constexpr char32_t SIGN_II = 0x0940;
constexpr char32_t CANDRABINDU = 0x0901;

// The private-use glyphs. A group numbers its own upwards from its first.
constexpr char32_t FIRST_WIDE_REPH = 0xF000;
constexpr char32_t RA_BELOW = 0xF1B0;
constexpr char32_t FIRST_SIGN_VARIANT = 0xF200;
constexpr char32_t FIRST_II_VARIANT = 0xF220;
constexpr char32_t REPH = 0xF306;
constexpr char32_t FIRST_SIGN_I = 0xF30E;
constexpr char32_t FIRST_HALF_FORM = 0xF33A;
constexpr char32_t FIRST_DOUBLED = 0xF380;
// The five doubled glyphs end at F384, below this start. A group that grew into the range of
// another would give two rows the same glyph, and Restore could not tell them apart.
constexpr char32_t FIRST_CONJUNCT = 0xF390;
constexpr char32_t FIRST_WITH_RA = 0xF3D1;

void AddDoubledConsonants(Table& table) {
    char32_t glyph = FIRST_DOUBLED;
    for (const char32_t consonant : Letters(U"टठडढद")) {
        table.push_back({{consonant, VIRAMA, consonant}, {glyph++}});
    }
}

void AddConsonantsWithRa(Table& table) {
    constexpr Letters WITHOUT_STEM = U"टठडढ";
    char32_t glyph = FIRST_WITH_RA;
    for (const char32_t consonant : Letters(U"कखगघचछजझटठडढणतथदधनपफबभमयलवशषसह")) {
        const bool stemless = WITHOUT_STEM.find(consonant) != Letters::npos;
        // Only the chosen branch is evaluated, so a stemless consonant uses up no number: झ gets
        // F3D8, the four stemless ones get RA_BELOW, and ण goes on with F3D9.
        table.push_back(
            {{consonant, VIRAMA, RA}, stemless ? std::u32string{consonant, RA_BELOW} : std::u32string{glyph++}});
    }
}

void AddRephs(Table& table) {
    constexpr Letters WITH_OWN_REPH = U"टठडढफक";
    for (char32_t consonant = FIRST_CONSONANT; consonant <= LAST_CONSONANT; ++consonant) {
        const std::size_t own = WITH_OWN_REPH.find(consonant);
        // The place in WITH_OWN_REPH picks the glyph: ट at 0 gets F000 and क at 5 gets F005, while
        // म is not listed and gets REPH.
        const char32_t reph = own == Letters::npos ? REPH : FIRST_WIDE_REPH + static_cast<char32_t>(own);
        table.push_back({{RA, VIRAMA, consonant}, {consonant, reph}});
    }
}

void AddConjuncts(Table& table) {
    char32_t glyph = FIRST_CONJUNCT;
    for (const char32_t* conjunct : {U"क्ष", U"ज्ञ", U"त्त", U"द्ध", U"द्य", U"द्व", U"द्म", U"श्व", U"ह्म", U"ह्य"}) {
        table.push_back({conjunct, {glyph++}});
    }
}

void AddHalfForms(Table& table) {
    char32_t glyph = FIRST_HALF_FORM;
    for (const char32_t consonant : Letters(U"कखगघचछजझञणतथदधनपफबभमयलळवशषसह")) {
        // Shorter than the conjunct rows, so these have to come later: applied first, they would
        // turn क्ष into a half क and a whole ष.
        table.push_back({{consonant, VIRAMA}, {glyph++}});
    }
}

void AddSignVariants(Table& table) {
    char32_t glyph = FIRST_SIGN_VARIANT;
    for (const char32_t* joined : {U"रु", U"रू", U"हु", U"हू"}) {
        table.push_back({joined, {glyph++}});
    }
    for (const char32_t* shifted : {U"कु", U"कू", U"के", U"कै", U"कं", U"फु", U"फू", U"फे", U"फै", U"दु", U"दू"}) {
        table.push_back({shifted, {shifted[0], glyph++}});
    }
    table.push_back({U"\u0922\u093C", U"\u095D"});
}

/// The sign reaches over its consonant, so there is one for each width.
void AddSignsI(Table& table) {
    // These are the glyphs that earlier rows made for क्र and क्ष, so they can match only after
    // those rows have run.
    const std::u32string conjuncts{FIRST_WITH_RA, FIRST_CONJUNCT};
    char32_t glyph = FIRST_SIGN_I;
    for (const Letters sameWidth :
         std::initializer_list<Letters>{U"र", U"ट", U"द", U"कठडढतनपफबवह", U"गचजधभमयल", U"खशस", conjuncts}) {
        for (const char32_t consonant : sameWidth) {
            table.push_back({{consonant, SIGN_I}, {glyph, consonant}});
        }
        ++glyph;
    }
}

void AddSignsII(Table& table) {
    char32_t glyph = FIRST_II_VARIANT;
    // Has to come before the consonant rows, which use up SIGN_II. For की with a candrabindu this
    // gives क, SIGN_II, F220, and the next row makes it क, F221, F220.
    table.push_back({{SIGN_II, CANDRABINDU}, {SIGN_II, glyph++}});
    for (const char32_t consonant : Letters(U"कफटठडर")) {
        table.push_back({{consonant, SIGN_II}, {consonant, glyph++}});
    }
}

void ReplaceAll(std::u32string& text, const std::u32string& from, const std::u32string& to) {
    // The search goes on behind the inserted text, so a replacement is not itself replaced by the
    // same row.
    for (std::size_t at = text.find(from); at != text.npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

} // namespace

const Table& HindiCorrector::gsub() {
    static const Table table = [] {
        Table rows;
        for (const auto addGroup : {AddDoubledConsonants, AddConsonantsWithRa, AddRephs, AddConjuncts, AddHalfForms,
                                    AddSignVariants, AddSignsI, AddSignsII}) {
            addGroup(rows);
        }
        return rows;
    }();
    return table;
}

std::string HindiCorrector::Correct(std::string_view text) {
    std::u32string glyphs = Decode(text);
    for (const GSUB& row : gsub()) {
        ReplaceAll(glyphs, row.source, row.dest);
    }
    // Handles the signs that no row took, such as the one in थि, whose consonant is in no width
    // group. Each moves one place to the left.
    for (std::size_t i = 1; i < glyphs.size(); ++i) {
        if (glyphs[i] == SIGN_I && glyphs[i - 1] != ' ') {
            std::swap(glyphs[i - 1], glyphs[i]);
        }
    }
    return Encode(glyphs);
}

std::string HindiCorrector::Restore(std::string_view corrected) {
    std::u32string letters = Decode(corrected);
    // Has to run before the rows, which bring back SIGN_I in its spoken place, where this loop
    // would move it wrongly. Going from the end moves each sign once; going forwards would meet
    // the same sign again and carry it along.
    for (std::size_t i = letters.size(); i-- > 1;) {
        if (letters[i - 1] == SIGN_I && letters[i] != ' ') {
            std::swap(letters[i - 1], letters[i]);
        }
    }
    for (const GSUB& row : std::views::reverse(gsub())) {
        ReplaceAll(letters, row.dest, row.source);
    }
    return Encode(letters);
}
