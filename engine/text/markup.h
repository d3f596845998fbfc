#pragma once
// The first step of laying a text out: from its markup to characters that each carry their own look.

#include "engine/text/text.h"

#include <optional>
#include <string_view>
#include <vector>

namespace Engine {

struct Letter {
    char32_t Code = 0;
    /// Its place among the text's characters. Letters share one where upper case makes two of one, as with "ß".
    int Ordinal = 0;
    FontWeight Weight = FontWeight::Regular;
    bool Italic = false;
    /// Times the style's size.
    float Scale = 1;
    std::optional<Color> Tint;
    const Typeface* Face = nullptr;
};

/// Leaves the letters without typefaces. `language` decides how they are turned to upper case.
std::vector<Letter> ReadMarkup(std::string_view content, const TextStyle& style, const std::string& language);

} // namespace Engine
