/*
 * Finds which typeface draws a character, asking a font's own family first and then its
 * fall-backs, and keeps the font used by default.
 */
#include "engine/text/font.h"

#include "engine/core/per_run.h"
#include "engine/text/typeface.h"

namespace Engine {
namespace {

constexpr const char* DEFAULT_FAMILY = "Quicksand";

PerRun<FontPtr> s_Default;

} // namespace

// Name is declared before Family, so it is copied from the argument before Family moves it out;
// the order of the two members matters.
Font::Font(std::string family, std::vector<FontPtr> fallbacks)
    : Name(family), Family(std::move(family)), Fallbacks(std::move(fallbacks)) {}

FontPtr Font::Make(std::string family, std::vector<FontPtr> fallbacks) {
    return std::make_shared<Font>(std::move(family), std::move(fallbacks));
}

FontPtr Font::Default() {
    if (!*s_Default) {
        s_Default = Make(DEFAULT_FAMILY);
    }
    return *s_Default;
}

void Font::SetDefault(FontPtr font) {
    s_Default = std::move(font);
}

bool Font::HasCharacter(char32_t character) const {
    const Typeface* own = Typeface::Find(Family, FontWeight::Regular);
    return own && own->Has(character);
}

const Typeface* Font::TypefaceWith(char32_t character, FontWeight weight) const {
    const Typeface* own = Typeface::Find(Family, weight);
    if (own && own->Has(character)) {
        return own;
    }
    for (const FontPtr& fallback : Fallbacks) {
        // An empty fall-back is passed over, and a fall-back's own fall-backs are searched before
        // the next in the list.
        if (const Typeface* found = fallback ? fallback->TypefaceWith(character, weight) : nullptr) {
            return found;
        }
    }
    return nullptr;
}

} // namespace Engine
