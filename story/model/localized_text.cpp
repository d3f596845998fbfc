/*
 * Picks one text out of a list by language code, first for the player's language and then for the
 * default one.
 */
#include "story/model/localized_text.h"

#include "framework/localization/localization_manager.h"

namespace Orvane::Story {

std::string InPlayersLanguage(const std::vector<LocalizedText>& texts) {
    const std::string& language = LocalizationManager::Language();
    auto found = std::ranges::find(texts, language, &LocalizedText::LanguageCode);
    if (found == texts.end()) {
        Log::Error("No Translation: {}", language);
        found = std::ranges::find(texts, LocalizationManager::defaultLanguage, &LocalizedText::LanguageCode);
    }
    // Empty if neither language is in the list, as with an empty list.
    return found == texts.end() ? std::string() : found->Text;
}

} // namespace Orvane::Story
