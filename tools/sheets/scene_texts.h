#pragma once
// The scene texts come from one sheet of the translators' spreadsheet, which is published as a web application that
// gives it as JSON: a member for each language, each a flat object from key to text.
//
//     {"en": {"LANGUAGE_ID": "en", "RATE_TITLE": "Enjoying Orvane?", ...}, "fr": {...}, ...}
//
// Every language of the scene texts' settings is there, each with the keys of the editor's language and no others.
// Each language's texts are written to the asset that the settings name, in the order of the editor's language, and
// the keys make the header of their constants.

#include "framework/localization/parlio_settings.h"

#include <string>
#include <utility>
#include <vector>

namespace Orvane::Sheets {

/// Where the sheet is kept, in content/sheets.
inline constexpr std::string_view SCENE_TEXTS_FILE = "scene_texts.json";

struct LanguageTexts {
    std::string Language;
    /// Key and text, in the order of the editor's language.
    std::vector<std::pair<std::string, std::string>> Texts;
};

/// Every language of the settings, in their order. Throws SheetError, which names `file` and the line of the fault.
std::vector<LanguageTexts> ReadSceneTexts(std::string_view json, std::string_view file,
                                          const PorthavenFramework::Parlio::Settings::ParlioSettings& settings);

/// The text of one language's asset.
std::string SceneTextsAsset(const LanguageTexts& texts);

/// The keys of a language's asset, in its order. Throws SheetError, which names `file`.
std::vector<std::string> SceneTextKeys(std::string_view asset, std::string_view file);

} // namespace Orvane::Sheets
