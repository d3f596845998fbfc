#pragma once
// Texts are UTF-8 everywhere; these are for the few places that work on their characters.

#include <string>
#include <string_view>

namespace Engine::Unicode {

/// Bytes that are not UTF-8 become U+FFFD.
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);
std::u16string ToUtf16(std::u32string_view characters);

/// Whitespace that a line may be broken at.
bool IsSpace(char32_t character);
/// Whitespace and controls, which need no glyph.
bool IsBlank(char32_t character);

std::string ToLower(std::string_view text);
/// By the rules of a language such as "tr", or the general ones for none. The result may be longer.
std::u32string ToUpper(std::u32string_view characters, const std::string& language = {});

/// Scripts that are never slanted for emphasis: Chinese, Japanese, Korean and Arabic.
bool IsUpright(char32_t character);

/// Turns Arabic letters that are frozen in an initial, medial, final or isolated form back into plain ones.
std::string UnjoinArabic(std::string_view text);

} // namespace Engine::Unicode
