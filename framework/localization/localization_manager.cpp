/*
 * Loads the tables and chooses the language on the first request, then answers from them.
 * Placeholders tell failures apart: "-" for no language, "?" for a missing code, "." for no table.
 */
#include "framework/localization/localization_manager.h"

namespace PorthavenGames::Localization {

std::string LocalizationManager::GetMessage(std::string_view code) {
    return Language().empty() ? "-" : WithoutLineEnds(GetMessage(userLanguage(), code));
}

const std::string& LocalizationManager::Language() {
    if (!*initialized) {
        Initialize();
    }
    return userLanguage();
}

void LocalizationManager::Initialize() {
    idiomsData->Load("Strings", validLanguages);
    _userLanguage = idiomsData->ChooseLanguage();
    // Language() would start Initialize again here, because the flag is not set until the end.
    Log::Info("localization manager initialized: {} languages detected; this device language is: {}",
              idiomsData->Count(), userLanguage());
    initialized = true;
}

std::string LocalizationManager::GetMessage(std::string_view lang, std::string_view code) {
    // The default language is tried only when lang has no table; a missing code does not lead to
    // it.
    for (const std::string_view language : {lang, defaultLanguage}) {
        if (const IdiomData* table = idiomsData->Find(language)) {
            return table->GetMessage(code);
        }
    }
    return ".";
}

} // namespace PorthavenGames::Localization
