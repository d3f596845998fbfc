/*
 * Shifts the UTF-16 units of a text by small offsets that repeat with position, and shifts them
 * back. Both directions run through Shift: UTF-8 is split into units, each unit is moved, and the
 * units are joined into UTF-8 again. The two converters must accept whatever the other produces,
 * lone surrogates included, or a stored save would not come back whole.
 */
#include "framework/save/string_encrypt.h"

#include <bit>

namespace {

using OffsetMode = StringEncrypt::OffsetMode;

/// The unit at position i moves by (i modulo Period) + Base. Stored saves depend on these numbers: never change them.
struct Offsets {
    unsigned Period;
    unsigned Base;
};
// The offsets run from 3 to 9 and start over at position 7, so "ab" is stored as "df" after the
// tag.
constexpr Offsets CURRENT_FORM{7, 3};
// The offsets run from 0 to 250, so the first unit stands unshifted.
constexpr Offsets LEGACY_FORM{251, 0};

constexpr char32_t REPLACEMENT = 0xFFFD;
constexpr char32_t FIRST_SUPPLEMENTARY = 0x10000;
constexpr char32_t LAST_CHARACTER = 0x10FFFF;
constexpr char32_t HIGH_SURROGATES = 0xD800;
constexpr char32_t LOW_SURROGATES = 0xDC00;
constexpr char32_t SURROGATE_RANGE = 0x400;

constexpr unsigned TAIL_MARK = 0x80;
constexpr unsigned TAIL_BITS = 6;
constexpr unsigned TAIL_MASK = 0x3F;

// The usual converters refuse lone surrogates, hence these.
char32_t TakeCharacter(std::string_view text, std::size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at++]);
    if (lead < TAIL_MARK) {
        return lead;
    }
    // The leading one bits count the whole sequence: 0xE2 has three, so two tails follow. A stray
    // tail byte has one, which gives 0 and is refused.
    const int tails = std::countl_one(lead) - 1;
    if (tails < 1 || tails > 3) {
        return REPLACEMENT;
    }
    char32_t character = lead & (TAIL_MASK >> tails);
    for (int i = 0; i < tails; ++i, ++at) {
        // The byte that breaks a sequence is not consumed, and the next call starts on it: 0xE2
        // before "A" gives the replacement, then "A".
        if (at == text.size() || (static_cast<unsigned char>(text[at]) & ~TAIL_MASK) != TAIL_MARK) {
            return REPLACEMENT;
        }
        character = character << TAIL_BITS | (static_cast<unsigned char>(text[at]) & TAIL_MASK);
    }
    return character <= LAST_CHARACTER ? character : REPLACEMENT;
}

void AppendCharacter(std::string& text, char32_t character) {
    if (character < TAIL_MARK) {
        text += static_cast<char>(character);
        return;
    }
    int tails = character < 0x800 ? 1 : character < FIRST_SUPPLEMENTARY ? 2 : 3;
    // The cast keeps the low byte, which holds the length mark. For 0x20AC there are two tails:
    // 0xE0 | 0x2 gives 0xE2, and the loop adds 0x82 and 0xAC.
    text += static_cast<char>(0xFF80 >> tails | character >> (TAIL_BITS * tails));
    while (tails-- > 0) {
        text += static_cast<char>(TAIL_MARK | (character >> (TAIL_BITS * tails) & TAIL_MASK));
    }
}

std::u16string ToUnits(std::string_view text) {
    std::u16string units;
    units.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const char32_t character = TakeCharacter(text, at);
        if (character < FIRST_SUPPLEMENTARY) {
            units += static_cast<char16_t>(character);
        } else {
            // For 0x1F600 the remainder is 0xF600, which splits into 0x3D and 0x200 and gives the
            // units 0xD83D and 0xDE00.
            units += static_cast<char16_t>(HIGH_SURROGATES + (character - FIRST_SUPPLEMENTARY) / SURROGATE_RANGE);
            units += static_cast<char16_t>(LOW_SURROGATES + (character - FIRST_SUPPLEMENTARY) % SURROGATE_RANGE);
        }
    }
    return units;
}

bool IsAmong(char32_t surrogates, char32_t unit) {
    return unit >= surrogates && unit < surrogates + SURROGATE_RANGE;
}

std::string FromUnits(std::u16string_view units) {
    std::string text;
    text.reserve(units.size());
    for (std::size_t i = 0; i < units.size(); ++i) {
        char32_t character = units[i];
        // Only a high unit directly before a low one is joined. Any other surrogate is written by
        // itself in three bytes, which TakeCharacter reads back as the same unit.
        if (IsAmong(HIGH_SURROGATES, character) && i + 1 < units.size() && IsAmong(LOW_SURROGATES, units[i + 1])) {
            const char32_t low = units[++i] - LOW_SURROGATES;
            character = FIRST_SUPPLEMENTARY + (character - HIGH_SURROGATES) * SURROGATE_RANGE + low;
        }
        AppendCharacter(text, character);
    }
    return text;
}

std::string Shift(std::string_view text, Offsets offsets, OffsetMode mode) {
    std::u16string units = ToUnits(text);
    unsigned position = 0;
    for (char16_t& unit : units) {
        // Positions count units, not characters, so a character above 0xFFFF uses up two offsets.
        const unsigned offset = position++ % offsets.Period + offsets.Base;
        // The cast wraps at 16 bits, which keeps the shift reversible: 0xFFFF + 3 becomes 2, and 2
        // - 3 becomes 0xFFFF again.
        unit = static_cast<char16_t>(mode == OffsetMode::Encrypt ? unit + offset : unit - offset);
    }
    return FromUnits(units);
}

} // namespace

std::string StringEncrypt::Encrypt(std::string_view data) {
    return std::string(VERSION_CODE) + Shift(data, CURRENT_FORM, OffsetMode::Encrypt);
}

std::string StringEncrypt::Decrypt(std::string_view data) {
    if (!data.starts_with(VERSION_CODE)) {
        return Shift(data, LEGACY_FORM, OffsetMode::Decrypt);
    }
    return Shift(data.substr(VERSION_CODE.size()), CURRENT_FORM, OffsetMode::Decrypt);
}
