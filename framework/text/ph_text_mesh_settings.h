#pragma once
// The fonts of the languages, in content/assets/Text Mesh Settings.json. The file describes each font once, under
// "Fonts", and names it everywhere else.

#include "engine/engine.h"

namespace PorthavenGames::MultiText {

struct FontDescription {
    std::string Name;
    /// Installed families: the font's own, then its fall-backs.
    std::vector<std::string> Families;
    /// See Font::Language.
    std::string Language;
    RECORD_FIELDS(Name, Families, Language)
};

enum class CharacterSpacing { Default = 0, Override = 1 };

struct PHFontAssetsBinding {
    void Fields(Archive& archive);

    std::string LanguageCode;
    FontPtr FontAsset;
    MultiText::CharacterSpacing CharacterSpacing = CharacterSpacing::Default;
    int Spacing = 0;
    /// What the file calls FontAsset.
    std::string FontName;
};

class PHTextMeshSettings {
public:
    static constexpr std::string_view PATH = "Text Mesh Settings";

    /// The built-in settings, or empty ones when they cannot be read.
    static const PHTextMeshSettings& Shared();

    /// None for a language that has no binding.
    FontPtr GetFontAsset(std::string_view languageCode) const;
    /// None for a language that is written from left to right.
    FontPtr GetRTLFontAsset(std::string_view languageCode) const;
    bool IsRightToLeft(std::string_view languageCode) const;

    void Fields(Archive& archive);
    void OnLoaded();

    std::vector<std::string> RTLLanguages;
    /// One for each of RTLLanguages.
    std::vector<FontPtr> RTLFontAssets;
    /// Also the order in which fonts are tried for a text that its own font does not cover.
    std::vector<PHFontAssetsBinding> FontAssetsForSpecificLanguages;

private:
    std::vector<FontDescription> m_Fonts;
    std::vector<std::string> m_RTLFontNames;
};

} // namespace PorthavenGames::MultiText

using PorthavenGames::MultiText::PHTextMeshSettings;
