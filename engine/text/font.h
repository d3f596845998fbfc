#pragma once

#include "engine/render/material.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Font;
class Typeface;
using FontPtr = std::shared_ptr<Font>;

enum class FontWeight { Light = 300, Regular = 400, Medium = 500, Bold = 700 };

/// An installed family of typefaces. A character that it lacks is taken from its fall-backs, depth first, and
/// failing those from any installed font that has it.
class Font {
public:
    explicit Font(std::string family, std::vector<FontPtr> fallbacks = {});

    static FontPtr Make(std::string family, std::vector<FontPtr> fallbacks = {});
    /// What a text without a font of its own uses, until the run ends.
    static FontPtr Default();
    static void SetDefault(FontPtr font);

    /// Whether the family itself has the character.
    bool HasCharacter(char32_t character) const;
    /// The typeface of the family, or else of a fall-back, that has the character; none when none of them does.
    const Typeface* TypefaceWith(char32_t character, FontWeight weight = FontWeight::Regular) const;

    /// The family's name unless it is given another.
    std::string Name;
    const std::string Family;
    /// They must not lead back to this font.
    std::vector<FontPtr> Fallbacks;
    /// The language whose capitals an upper-case style takes, such as "tr"; none for the general rules.
    std::string Language;
    /// Shades every text in this font that has no material of its own.
    const MaterialPtr Material = Material::Make();
};

} // namespace Engine
