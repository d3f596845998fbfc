/*
 * Wraps ICU so that callers see only standard strings. A text goes into an icu::UnicodeString,
 * which is UTF-16, has its work done there, and comes out as UTF-8 or as whole code points.
 * Nothing is kept between calls.
 */
#include "engine/text/unicode.h"

#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/uscript.h>

#include <algorithm>

namespace Engine::Unicode {
namespace {

constexpr char32_t FIRST_JOINED_FORM = 0xFE80;
constexpr char32_t LAST_JOINED_FORM = 0xFEFC;

icu::UnicodeString ToIcu(std::string_view text) {
    return icu::UnicodeString::fromUTF8({text.data(), static_cast<int>(text.size())});
}

icu::UnicodeString ToIcu(std::u32string_view characters) {
    icu::UnicodeString text;
    for (const char32_t character : characters) {
        text.append(static_cast<UChar32>(character));
    }
    return text;
}

std::string Bytes(const icu::UnicodeString& text) {
    std::string bytes;
    return text.toUTF8String(bytes);
}

std::u32string Characters(const icu::UnicodeString& text) {
    std::u32string characters;
    // Steps by code point, not by UTF-16 unit: U+1F600 takes two units, so i goes from 0 to 2 and
    // one character is added.
    for (int i = 0; i < text.length(); i = text.moveIndex32(i, 1)) {
        characters += static_cast<char32_t>(text.char32At(i));
    }
    return characters;
}

} // namespace

std::u32string Decode(std::string_view text) {
    return Characters(ToIcu(text));
}

std::string Encode(std::u32string_view characters) {
    return Bytes(ToIcu(characters));
}

std::u16string ToUtf16(std::u32string_view characters) {
    const icu::UnicodeString text = ToIcu(characters);
    // The length is passed because ICU's buffer need not end in a zero, and the units are copied
    // before the ICU string goes away.
    return {text.getBuffer(), static_cast<std::size_t>(text.length())};
}

bool IsSpace(char32_t character) {
    // No-break spaces such as U+00A0 are not whitespace to this ICU test, so no line is broken at
    // them; IsBlank does count them.
    return u_isWhitespace(static_cast<UChar32>(character));
}

bool IsBlank(char32_t character) {
    const auto code = static_cast<UChar32>(character);
    return u_isUWhiteSpace(code) || u_iscntrl(code);
}

std::string ToLower(std::string_view text) {
    // Most text lowered is plain ASCII, whose general lower case is its own and needs none of the tables.
    const auto isAscii = [](char byte) { return static_cast<unsigned char>(byte) < 0x80; };
    if (!std::ranges::all_of(text, isAscii)) {
        // The root locale keeps the result the same on every machine. Under a Turkish default, "I"
        // would become a dotless i and no longer match the ASCII path below.
        return Bytes(ToIcu(text).toLower(icu::Locale::getRoot()));
    }
    std::string lower(text);
    for (char& byte : lower) {
        if (byte >= 'A' && byte <= 'Z') {
            byte = static_cast<char>(byte - 'A' + 'a');
        }
    }
    return lower;
}

std::u32string ToUpper(std::u32string_view characters, const std::string& language) {
    // Lengths may differ: "ß" becomes "SS". With "tr", "i" becomes U+0130 instead of "I".
    return Characters(ToIcu(characters).toUpper(icu::Locale(language.c_str())));
}

bool IsUpright(char32_t character) {
    UErrorCode status = U_ZERO_ERROR;
    // Digits and much punctuation belong to the script Common, so they give false even in the
    // middle of Chinese text.
    switch (uscript_getScript(static_cast<UChar32>(character), &status)) {
    case USCRIPT_HAN:
    case USCRIPT_HIRAGANA:
    case USCRIPT_KATAKANA:
    case USCRIPT_HANGUL:
    case USCRIPT_ARABIC:
        return true;
    default:
        return false;
    }
}

std::string UnjoinArabic(std::string_view text) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* normalizer = icu::Normalizer2::getNFKCInstance(status);
    icu::UnicodeString plain;
    for (const char32_t character : Decode(text)) {
        const icu::UnicodeString form(static_cast<UChar32>(character));
        const bool joined = character >= FIRST_JOINED_FORM && character <= LAST_JOINED_FORM;
        // Each character is normalized alone and only within the range, so other compatibility
        // characters, such as full-width letters, stay as they are. U+FE91 becomes U+0628, and the
        // ligature U+FEFB becomes the two letters U+0644 U+0627. Without a normalizer the text is
        // kept unchanged.
        plain += joined && normalizer ? normalizer->normalize(form, status) : form;
    }
    return Bytes(plain);
}

} // namespace Engine::Unicode
