/*
 * Holds the list of languages and finds one by id. Init copies the list into a map, so later edits
 * to the list stay unseen by GetParlioLanguageData until Init runs again.
 */
#include "framework/localization/parlio_settings.h"

namespace PorthavenFramework::Parlio::Settings {

ParlioLanguageData::ParlioLanguageData(std::string languageId, std::string languageUI, std::string languageTranslations)
    : languageId(std::move(languageId)),
      languageUI(std::move(languageUI)),
      languageTranslations(std::move(languageTranslations)) {}

void ParlioSettings::Init() {
    // Without this, a second Init would report every id as repeated.
    parlioLanguageDataDict.clear();
    for (const Settings::ParlioLanguageData& language : parlioLanguageData) {
        // try_emplace leaves an existing entry alone: of two "en" records the first stays and the
        // second is logged.
        if (!parlioLanguageDataDict.try_emplace(language.LanguageId(), language).second) {
            Log::Error("[Parlio] : Language id is repeated. LanguageId:{}", language.LanguageId());
        }
    }
}

const ParlioLanguageData* ParlioSettings::GetParlioLanguageData(const std::string& id) const {
    const auto found = parlioLanguageDataDict.find(id);
    // The pointer leads into the map and is valid only until the next Init clears it.
    return found == parlioLanguageDataDict.end() ? nullptr : &found->second;
}

bool ParlioSettings::IsLanguageBlocked(std::string_view id) const {
    return std::ranges::find(blockedLanguages, id) != blockedLanguages.end();
}

} // namespace PorthavenFramework::Parlio::Settings
