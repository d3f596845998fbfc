/*
 * Finds installed fonts through Fontconfig and opens them with FreeType. Calls go through the
 * single InstalledFonts, which caches at three levels: a family and weight lead to a typeface, a
 * weight leads to a ranked list of fallback fonts, and a file and face index lead to the one
 * Typeface that owns the open face. Both searches end in Open, so a font reached by family and
 * again as a fallback is the same object. Null answers are cached as well, so a missing family is
 * searched for once per weight.
 */
#include "engine/text/typeface.h"

#include "engine/core/log.h"

#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>

#include <climits>
#include <future>
#include <map>
#include <span>

namespace Engine {
namespace {

constexpr const char* LAST_RESORT_FAMILY = "Noto Sans";
/// Some families install these weights as families of their own, such as "Quicksand Medium".
constexpr const char* FAMILY_SUFFIXES[] = {"", " Medium", " Light"};
constexpr int UNITS_PER_PIXEL = 64;

// The release function is part of the type, so the pointer carries no deleter of its own, and
// nothing is released when it is null.
template <class T, auto RELEASE>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(RELEASE), RELEASE>>;
using Pattern = Owned<FcPattern, FcPatternDestroy>;
using FontSet = Owned<FcFontSet, FcFontSetDestroy>;

std::span<FcPattern*> Members(const FontSet& set) {
    return set ? std::span(set->fonts, set->nfont) : std::span<FcPattern*>();
}

// A property that the font lacks reads as 0; for FC_INDEX that is the first face in the file.
int IntegerOf(const FcPattern* font, const char* property) {
    int value = 0;
    FcPatternGetInteger(font, property, 0, &value);
    return value;
}

// FcFontList takes these properties as conditions, while FcFontSort takes them only as
// preferences. The closing nullptr ends the variable argument list and has to stay last.
Pattern UprightPattern(const std::string& family) {
    return Pattern(FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family.c_str(), FC_SLANT, FcTypeInteger,
                                  FC_SLANT_ROMAN, FC_SCALABLE, FcTypeBool, FcTrue, nullptr));
}

int ToFontconfig(FontWeight weight) {
    return FcWeightFromOpenType(static_cast<int>(weight));
}

class InstalledFonts {
public:
    static InstalledFonts& Instance() {
        static InstalledFonts fonts;
        return fonts;
    }

    const Typeface* Find(const std::string& family, FontWeight weight) {
        const auto [entry, isNew] = m_ByFamily.try_emplace({family, weight});
        // The new entry holds null until the search is over, and keeps it if nothing is found, so
        // the warning is logged once for each family and weight.
        if (isNew) {
            entry->second = OpenNearest(family, weight);
        }
        return entry->second;
    }

    const Typeface* FindWith(char32_t character, FontWeight weight) {
        for (const FcPattern* font : Members(Ranking(weight))) {
            // The character set still belongs to the pattern and must not be released here.
            FcCharSet* characters = nullptr;
            if (FcPatternGetCharSet(font, FC_CHARSET, 0, &characters) == FcResultMatch &&
                FcCharSetHasChar(characters, character)) {
                return Open(font);
            }
        }
        return nullptr;
    }

private:
    InstalledFonts() : m_Config(FcInitLoadConfigAndFonts()) {
        FT_Library library = nullptr;
        FT_Init_FreeType(&library);
        m_Library.reset(library);
    }

    const Typeface* OpenNearest(const std::string& family, FontWeight weight) {
        const Owned<FcObjectSet, FcObjectSetDestroy> wanted(
            FcObjectSetBuild(FC_FILE, FC_INDEX, FC_WEIGHT, FC_WIDTH, nullptr));
        Pattern nearest;
        int nearestDistance = INT_MAX;
        for (const char* suffix : FAMILY_SUFFIXES) {
            const FontSet members(FcFontList(m_Config.get(), UprightPattern(family + suffix).get(), wanted.get()));
            for (const FcPattern* font : Members(members)) {
                // Weight and width differences add up on Fontconfig's scales. For OpenType weight
                // 400, which is 80 there, a medium font of normal width is 100 - 80 = 20 away and
                // a condensed regular one 100 - 75 = 25, so the medium one wins.
                const int distance = std::abs(IntegerOf(font, FC_WEIGHT) - ToFontconfig(weight)) +
                                     std::abs(IntegerOf(font, FC_WIDTH) - FC_WIDTH_NORMAL);
                // On a tie the earlier font stays, so the plain family goes before its " Medium"
                // and " Light" relatives.
                if (distance < nearestDistance) {
                    nearestDistance = distance;
                    // The set is destroyed at the end of each pass over the suffixes, so the best
                    // pattern has to be copied out of it.
                    nearest.reset(FcPatternDuplicate(font));
                }
            }
        }
        if (!nearest) {
            Log::Warning("The font family \"{}\" is not installed", family);
            return nullptr;
        }
        return Open(nearest.get());
    }

    /// Every font that adds characters to those before it, best first.
    const FontSet& Ranking(FontWeight weight) {
        FontSet& ranking = m_Rankings[weight];
        if (!ranking) {
            const Pattern wish = UprightPattern(LAST_RESORT_FAMILY);
            FcPatternAddInteger(wish.get(), FC_WEIGHT, ToFontconfig(weight));
            FcResult result = FcResultMatch;
            ranking.reset(FcFontSort(m_Config.get(), wish.get(), FcTrue, nullptr, &result));
        }
        return ranking;
    }

    const Typeface* Open(const FcPattern* font) {
        FcChar8* file = nullptr;
        if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch) {
            return nullptr;
        }
        const std::string path = reinterpret_cast<const char*>(file);
        const int index = IntegerOf(font, FC_INDEX);
        // A file that FreeType cannot open leaves its entry null, and is not tried again.
        const auto [entry, isNew] = m_ByFile.try_emplace({path, index});
        FT_Face face = nullptr;
        if (isNew && FT_New_Face(m_Library.get(), path.c_str(), index, &face) == 0) {
            // An em of 65536 / 64 = 1024 pixels, in FreeType's 64ths of a pixel, gives the 65536
            // units that UNITS_PER_EM promises. The width of 0 means the same as the height.
            FT_Set_Pixel_Sizes(face, 0, Typeface::UNITS_PER_EM / UNITS_PER_PIXEL);
            entry->second = std::make_unique<Typeface>(face);
        }
        return entry->second.get();
    }

    Owned<FcConfig, FcConfigDestroy> m_Config;
    // Must stay above m_ByFile: members are destroyed in reverse order, and each face has to be
    // closed before its library.
    Owned<FT_LibraryRec_, FT_Done_FreeType> m_Library;
    std::map<std::pair<std::string, int>, std::unique_ptr<Typeface>> m_ByFile;
    // These only point at typefaces that m_ByFile owns, which holds because its entries are never
    // removed.
    std::map<std::pair<std::string, FontWeight>, const Typeface*> m_ByFamily;
    std::map<FontWeight, FontSet> m_Rankings;
};

} // namespace

const Typeface* Typeface::Find(const std::string& family, FontWeight weight) {
    return InstalledFonts::Instance().Find(family, weight);
}

const Typeface* Typeface::FindWith(char32_t character, FontWeight weight) {
    return InstalledFonts::Instance().FindWith(character, weight);
}

void Typeface::ReadInstalledAhead() {
    // Whichever thread uses the fonts first waits for the reading, as for any static being made.
    static const std::future<void> reading = std::async(std::launch::async, [] { InstalledFonts::Instance(); });
}

Typeface::~Typeface() {
    FT_Done_Face(m_Handle);
}

bool Typeface::Has(char32_t character) const {
    // Index 0 is FreeType's answer for a character without a glyph.
    return FT_Get_Char_Index(m_Handle, character) != 0;
}

} // namespace Engine
