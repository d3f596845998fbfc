/*
 * Turns the archived font settings into ready fonts and answers which font a language code gets.
 * Fields carries only names and descriptions; OnLoaded then builds the fonts and resolves those
 * names to pointers, so it needs the archived values in place, and the font getters depend on its
 * result. Codes are compared exactly, and one that is not listed gives null.
 */
#include "framework/text/ph_text_mesh_settings.h"

namespace PorthavenGames::MultiText {
namespace {

// The first family becomes the font itself and the others its fall-backs, in the order listed.
FontPtr MakeFont(const FontDescription& description) {
    if (description.Families.empty()) {
        return nullptr;
    }
    FontPtr font = Font::Make(description.Families.front());
    font->Name = description.Name;
    font->Language = description.Language;
    for (std::size_t i = 1; i < description.Families.size(); ++i) {
        font->Fallbacks.push_back(Font::Make(description.Families[i]));
    }
    return font;
}

} // namespace

void PHFontAssetsBinding::Fields(Archive& archive) {
    archive("LanguageCode", LanguageCode);
    archive("FontAsset", FontName);
    archive("CharacterSpacing", CharacterSpacing);
    archive("Spacing", Spacing);
}

const PHTextMeshSettings& PHTextMeshSettings::Shared() {
    // Static because the function returns a reference, which must outlive the call.
    static const PHTextMeshSettings none;
    const auto* settings = Resources::Load<PHTextMeshSettings>(PATH);
    return settings ? *settings : none;
}

FontPtr PHTextMeshSettings::GetFontAsset(std::string_view languageCode) const {
    const auto binding =
        std::ranges::find(FontAssetsForSpecificLanguages, languageCode, &PHFontAssetsBinding::LanguageCode);
    return binding == FontAssetsForSpecificLanguages.end() ? nullptr : binding->FontAsset;
}

FontPtr PHTextMeshSettings::GetRTLFontAsset(std::string_view languageCode) const {
    const std::size_t index = std::ranges::find(RTLLanguages, languageCode) - RTLLanguages.begin();
    // An unknown code yields an index equal to RTLLanguages.size(), which fails this test. Taking
    // the smaller size also gives null for a language that has no entry in a shorter font list.
    return index < std::min(RTLLanguages.size(), RTLFontAssets.size()) ? RTLFontAssets[index] : nullptr;
}

bool PHTextMeshSettings::IsRightToLeft(std::string_view languageCode) const {
    return std::ranges::find(RTLLanguages, languageCode) != RTLLanguages.end();
}

void PHTextMeshSettings::Fields(Archive& archive) {
    archive("Fonts", m_Fonts);
    archive("RTLLanguages", RTLLanguages);
    archive("RTLFontAssets", m_RTLFontNames);
    archive("FontAssetsForSpecificLanguages", FontAssetsForSpecificLanguages);
}

void PHTextMeshSettings::OnLoaded() {
    std::map<std::string, FontPtr> fonts;
    for (const FontDescription& description : m_Fonts) {
        // Of two descriptions with the same name, the later one wins.
        fonts[description.Name] = MakeFont(description);
    }
    for (const std::string& name : m_RTLFontNames) {
        // A name without a description adds a null entry instead of being skipped, so later fonts
        // keep the index of their language.
        RTLFontAssets.push_back(fonts[name]);
    }
    for (PHFontAssetsBinding& binding : FontAssetsForSpecificLanguages) {
        if (!binding.FontName.empty()) {
            binding.FontAsset = fonts[binding.FontName];
        }
    }
}

} // namespace PorthavenGames::MultiText
