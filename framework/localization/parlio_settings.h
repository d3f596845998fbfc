#pragma once
// The languages of the scene texts, in content/assets/Parlio Settings.json.

#include "engine/engine.h"

#include <span>

namespace PorthavenFramework::Parlio::Settings {

class ParlioLanguageData {
public:
    ParlioLanguageData() = default;
    ParlioLanguageData(std::string languageId, std::string languageUI, std::string languageTranslations);

    const std::string& LanguageId() const { return languageId; }
    /// The language's name for itself.
    const std::string& LanguageUI() const { return languageUI; }
    /// The path of the asset that holds its texts.
    const std::string& LanguageTranslations() const { return languageTranslations; }

    RECORD_FIELDS(languageId, languageUI, languageTranslations)

private:
    std::string languageId;
    std::string languageUI;
    std::string languageTranslations;
};

/// One language's texts: a flat object from key to text.
struct ParlioTranslations {
    void Fields(Archive& archive) { archive.Visit(Texts); }

    std::map<std::string, std::string> Texts;
};

class ParlioSettings {
public:
    static constexpr std::string_view PATH = "Parlio Settings";

    /// Indexes the languages. Of two with one id, the first counts.
    void Init();
    /// None for an unknown id, and before Init.
    const Settings::ParlioLanguageData* GetParlioLanguageData(const std::string& id) const;
    bool IsLanguageBlocked(std::string_view id) const;

    const std::string& EditorLanguage() const { return editorLanguage; }
    std::span<const Settings::ParlioLanguageData> ParlioLanguageData() const { return parlioLanguageData; }

    /// What the design-time tools show.
    std::string editorLanguage = "en";
    std::vector<Settings::ParlioLanguageData> parlioLanguageData;
    /// Never selected automatically.
    std::vector<std::string> blockedLanguages;
    /// Where the design-time tools fetch the translations.
    std::string deploymentId;
    std::string sheetName = "Prod";
    RECORD_FIELDS(editorLanguage, parlioLanguageData, blockedLanguages, deploymentId, sheetName)

private:
    std::map<std::string, Settings::ParlioLanguageData> parlioLanguageDataDict;
};

} // namespace PorthavenFramework::Parlio::Settings
