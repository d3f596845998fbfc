#pragma once
// Scene texts: the few that are shown apart from the game proper, such as the consent screen's. Unlike the game's
// string tables they follow a change of language at once, and remember it. Each language is a flat JSON object in
// content/assets/Parlio/<language>.json, and is listed in the settings. The components are in parlio_components.h.
// The texts and parlio_keys.h are made by orvane-tools scene-texts and scene-keys from content/sheets.

#include "engine/engine.h"
#include "framework/localization/parlio_keys.h"
#include "framework/localization/parlio_settings.h"

namespace PorthavenFramework::Parlio {

/// A look-up that fails is logged, and gives a text that says so.
class Parlio {
public:
    static constexpr std::string_view ModuleName = "Parlio";
    static constexpr std::string_view Version = "1.1.1";
    /// The preference that holds the language.
    static constexpr const char* SelectedUserLanguage = "selected_user_language";

    /// Selects the saved language, or the device's when none is saved or that one is blocked. Only the first call of
    /// a run does anything.
    static void Init(Settings::ParlioSettings settings);
    static bool IsInitialised() { return *isInit; }
    static std::string DefaultLanguage() { return defaultLanguage; }

    static std::string GetLocal(std::string_view key);
    static bool IsKeyExist(std::string_view key);
    static std::string GetLanguageUIText(const std::string& languageId);

    static const std::string& GetSelectedUserLanguage() { return *selectedLanguage; }
    /// A language that is not in the settings is ignored.
    static void ChangeSelectedLanguageId(const std::string& languageId);

    static inline Event<> ParlioInitialisedEvent;
    static inline Event<> ParlioLanguageChangeEvent;

private:
    static bool IsActive(std::string_view languageId);
    static void SetSelectedLanguageId(const std::string& languageId);
    static void ProcessTranslationData();
    static std::string GetDeviceLanguageId();

    static constexpr const char* defaultLanguage = "en";
    static inline PerRun<std::vector<std::string>> activeLanguages;
    static inline PerRun<std::string> selectedLanguage{defaultLanguage};
    static inline PerRun<Settings::ParlioSettings> parlioSettings;
    static inline PerRun<const Settings::ParlioTranslations*> translations{nullptr};
    static inline PerRun<bool> isInit{false};
};

} // namespace PorthavenFramework::Parlio
