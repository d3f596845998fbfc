/*
 * Turns marked-up text into a flat list of letters that each carry their own weight, slant, scale
 * and tint. ReadMarkup decodes the text to code points and walks it from the front: Bracketed
 * looks for a tag, OpenTags::Apply changes the open state when it finds one, and Dress stamps that
 * state on the letters that follow. What Apply turns down comes out as ordinary characters, so a
 * mistyped tag is shown.
 */
#include "engine/text/markup.h"

#include "engine/text/unicode.h"

#include <charconv>

namespace Engine {
namespace {

// Counts both brackets, and bounds the search for '>' that each '<' starts. The longest colour,
// "<color=#RRGGBBAA>", takes 17.
constexpr std::size_t LONGEST_TAG = 24;
constexpr std::string_view COLOR_TAG = "color=";
constexpr std::string_view SIZE_TAG = "size=";
constexpr float LARGEST_SCALE = 100;

/// Reads "60" or "150%" as a multiple of `size`.
std::optional<float> ParseScale(std::string_view text, float size) {
    const bool percent = text.ends_with('%');
    text.remove_suffix(percent ? 1 : 0);
    float value = 0;
    // With a `size` of 44, "60" gives 60 / 44, about 1.36, and "150%" gives 1.5. The number must
    // reach the end of the text, so "60px" fails. Empty text leaves the value at 0, which the test
    // for a positive scale turns down, as it does NaN.
    const char* end = std::from_chars(text.data(), text.data() + text.size(), value).ptr;
    const float scale = value / (percent ? 100 : size);
    const bool valid = end == text.data() + text.size() && scale > 0 && scale <= LARGEST_SCALE;
    return valid ? std::optional(scale) : std::nullopt;
}

/// The tags that are open at some point of a text. A closing tag with nothing to close does nothing.
class OpenTags {
public:
    explicit OpenTags(const TextStyle& style) : m_Style(style) {}

    /// Takes what stands between the brackets; false when that is not a tag.
    bool Apply(std::string_view tag) {
        if (tag == "b" || tag == "/b") {
            // A count rather than a flag, so that in "<b><b>x</b>y" the y is still bold. Stopping
            // at 0 keeps a stray closing tag from cancelling a later opening one.
            m_Bold = std::max(m_Bold + (tag == "b" ? 1 : -1), 0);
            return true;
        }
        if (tag == "i" || tag == "/i") {
            m_Italic = std::max(m_Italic + (tag == "i" ? 1 : -1), 0);
            return true;
        }
        if (tag.starts_with(COLOR_TAG)) {
            return Open(m_Tints, Color::Parse(tag.substr(COLOR_TAG.size())));
        }
        if (tag.starts_with(SIZE_TAG)) {
            return Open(m_Scales, ParseScale(tag.substr(SIZE_TAG.size()), m_Style.Size));
        }
        // Close returns true even for an empty stack, so a stray closing tag is swallowed and not
        // shown.
        return (tag == "/color" && Close(m_Tints)) || (tag == "/size" && Close(m_Scales));
    }

    // The innermost scale replaces the outer ones: 50% inside 50% is 0.5, not 0.25. Closing tags
    // cannot take away the weight or the slant that the style itself asks for.
    Letter Dress(char32_t code, int ordinal) const {
        return {.Code = code,
                .Ordinal = ordinal,
                .Weight = m_Bold > 0 ? FontWeight::Bold : m_Style.Weight,
                .Italic = (m_Italic > 0 || m_Style.Italic) && !Unicode::IsUpright(code),
                .Scale = m_Scales.empty() ? 1 : m_Scales.back(),
                .Tint = m_Tints.empty() ? std::nullopt : std::optional(m_Tints.back())};
    }

private:
    template <class T>
    static bool Open(std::vector<T>& stack, const std::optional<T>& value) {
        if (value) {
            stack.push_back(*value);
        }
        return value.has_value();
    }

    template <class T>
    static bool Close(std::vector<T>& stack) {
        if (!stack.empty()) {
            stack.pop_back();
        }
        return true;
    }

    // Held by reference, so the style must outlive this object.
    const TextStyle& m_Style;
    int m_Bold = 0;
    int m_Italic = 0;
    std::vector<Color> m_Tints;
    std::vector<float> m_Scales;
};

/// What stands between the brackets when the text begins with a pair of them.
std::u32string_view Bracketed(std::u32string_view text) {
    // "<b>x" gives "b". "<>" gives an empty view, just as no tag does, and so is shown as text.
    const std::size_t close = text.starts_with('<') ? text.substr(0, LONGEST_TAG).find('>') : text.npos;
    return close == text.npos ? std::u32string_view() : text.substr(1, close - 1);
}

} // namespace

std::vector<Letter> ReadMarkup(std::string_view content, const TextStyle& style, const std::string& language) {
    const std::u32string decoded = Unicode::Decode(content);
    std::vector<Letter> letters;
    letters.reserve(decoded.size());
    OpenTags tags(style);
    int ordinal = 0;
    for (std::u32string_view rest = decoded; !rest.empty();) {
        const std::u32string_view tag = style.RichText ? Bracketed(rest) : std::u32string_view();
        // Handled here and not in Apply because it yields a letter, which takes an ordinal of its
        // own.
        if (tag == U"br") {
            letters.push_back(tags.Dress('\n', ordinal++));
        } else if (tag.empty() || !tags.Apply(Unicode::Encode(tag))) {
            const std::u32string character(1, rest.front());
            for (const char32_t code : style.UpperCase ? Unicode::ToUpper(character, language) : character) {
                letters.push_back(tags.Dress(code, ordinal));
            }
            // Advances once for each source character, however many codes its upper case has, so
            // counts of visible characters do not depend on UpperCase.
            ++ordinal;
            // Only the '<' of a rejected tag is used up. The rest is read again, so the "<b>" in
            // "<x<b>" still works.
            rest.remove_prefix(1);
            continue;
        }
        rest.remove_prefix(tag.size() + 2);
    }
    return letters;
}

} // namespace Engine
