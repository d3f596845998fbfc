/*
 * Settles which language the scene texts use, loads its table and answers look-ups from it. Init
 * stores and indexes the settings, lists their languages as active, picks one, loads its texts and
 * then raises ParlioInitialisedEvent. ChangeSelectedLanguageId later repeats the selecting and
 * loading, and raises ParlioLanguageChangeEvent instead. The state is static and lasts for the
 * run, so a look-up made before Init meets a null table and gets an error text.
 */
#include "framework/localization/parlio.h"

#include "framework/prefs/ph_player_prefs.h"
#include "platform/device/locale.h"

namespace PorthavenFramework::Parlio {

void Parlio::Init(Settings::ParlioSettings settings) {
    if (IsInitialised()) {
        return;
    }
    parlioSettings = std::move(settings);
    // Builds the index that GetParlioLanguageData searches; without it ProcessTranslationData
    // would find no language.
    parlioSettings->Init();
    for (const Settings::ParlioLanguageData& language : parlioSettings->ParlioLanguageData()) {
        // A repeated id is listed once, in step with the index, which keeps one entry per id.
        if (!IsActive(language.LanguageId())) {
            activeLanguages->push_back(language.LanguageId());
        }
    }
    const bool saved = PhPlayerPrefs::HasKey(SelectedUserLanguage);
    if (saved) {
        selectedLanguage = PhPlayerPrefs::GetString(SelectedUserLanguage);
    }
    // If "fr" is saved but blocked, the device's choice replaces it in the preference too.
    // ChangeSelectedLanguageId does not check for blocking, so a blocked language picked there
    // holds only until the next run's Init.
    if (!saved || parlioSettings->IsLanguageBlocked(*selectedLanguage)) {
        SetSelectedLanguageId(GetDeviceLanguageId());
    }
    ProcessTranslationData();
    // Set after the texts are loaded and before the event, so that a listener finds the library
    // ready.
    isInit = true;
    ParlioInitialisedEvent.Raise();
}

std::string Parlio::GetLocal(std::string_view key) {
    if (!*translations) {
        Log::Error("[Parlio] : Translations is null, check if Parlio was initialised");
        return "Parlio not initialised!";
    }
    if (!IsKeyExist(key)) {
        Log::Error("[Parlio] : Key not present in translations - {}", key);
        return fmt::format("{} not found!", key);
    }
    return (*translations)->Texts.at(std::string(key));
}

bool Parlio::IsKeyExist(std::string_view key) {
    return *translations && (*translations)->Texts.contains(std::string(key));
}

std::string Parlio::GetLanguageUIText(const std::string& languageId) {
    if (!IsActive(languageId)) {
        Log::Error("[Parlio] : Language id not active - {}", languageId);
        return {};
    }
    // The pointer needs no null check: active ids come from the same settings that Init indexed.
    return parlioSettings->GetParlioLanguageData(languageId)->LanguageUI();
}

void Parlio::ChangeSelectedLanguageId(const std::string& languageId) {
    if (IsActive(languageId)) {
        SetSelectedLanguageId(languageId);
        // The new table must be in place before the event, because listeners read their texts
        // again during it.
        ProcessTranslationData();
        ParlioLanguageChangeEvent.Raise();
    }
}

bool Parlio::IsActive(std::string_view languageId) {
    return std::ranges::find(*activeLanguages, languageId) != activeLanguages->end();
}

void Parlio::SetSelectedLanguageId(const std::string& languageId) {
    PhPlayerPrefs::SetString(SelectedUserLanguage, languageId);
    selectedLanguage = languageId;
}

/// The texts loaded before stay when those of the selected language cannot be had.
void Parlio::ProcessTranslationData() {
    const Settings::ParlioLanguageData* language = parlioSettings->GetParlioLanguageData(*selectedLanguage);
    if (!language) {
        Log::Error("[Parlio] : Language data in settings is null. LanguageId:{})", *selectedLanguage);
    } else if (const auto* loaded = Resources::Load<Settings::ParlioTranslations>(language->LanguageTranslations())) {
        translations = loaded;
    } else {
        Log::Error("[Parlio] : Translation text asset is null.");
    }
}

/// Only Portuguese is told apart by its region.
std::string Parlio::GetDeviceLanguageId() {
    const Platform::Locale& device = Platform::Locale::Current();
    std::string id = device.Language;
    // A plain "pt" in the settings serves every Portuguese device; only without it is the id with
    // the region tried.
    if (id == "pt" && !IsActive(id)) {
        id = device.Id();
    }
    return IsActive(id) && !parlioSettings->IsLanguageBlocked(id) ? id : DefaultLanguage();
}

} // namespace PorthavenFramework::Parlio
