/*
 * Serves the rating popup's texts from tables that AddLocalization merges in, folder by folder.
 * The language is chosen when it is first needed, and then kept unless ForceLanguage replaces it.
 */
#include "framework/localization/rating_localization.h"

namespace PorthavenGames::Utils::Localization {

void LocalizationManager::AddLocalization(std::string_view localizationFolder) {
    IdiomsData->Load(localizationFolder, validLanguages);
    Log::Info("[Localization] Added Localization with: {} languages detected", IdiomsData->Count());
    // A language already chosen or forced survives the adding of further folders.
    if (userLanguage->empty()) {
        FindDeviceLanguage();
    }
}

std::string LocalizationManager::GetMessage(std::string_view code, bool removeNewLine) {
    if (userLanguage->empty()) {
        FindDeviceLanguage();
    }
    // Goes through CurrentLanguage, so an empty choice reads as "en". If the language has no
    // table, the caller gets the error text instead of a message.
    const IdiomData* table = IdiomsData->Find(CurrentLanguage());
    const std::string message = table ? table->GetMessage(code) : "--localization error: language invalid--";
    return removeNewLine ? PorthavenGames::Localization::WithoutLineEnds(message) : message;
}

std::string LocalizationManager::CurrentLanguage() {
    return userLanguage->empty() ? std::string(defaultLanguage) : *userLanguage;
}

void LocalizationManager::ForceLanguage(std::string_view languageCode) {
    // Demanding a table here keeps GetMessage from being switched to a language it cannot serve.
    if (IdiomsData->Find(languageCode)) {
        *userLanguage = languageCode;
    } else {
        Log::Info("Could not force {}, code is not present", languageCode);
    }
}

void LocalizationManager::FindDeviceLanguage() {
    userLanguage = IdiomsData->ChooseLanguage();
    Log::Info("[Localization] Current Language is {}", CurrentLanguage());
}

} // namespace PorthavenGames::Utils::Localization
