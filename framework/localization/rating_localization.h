#pragma once
// The rating popup's own texts: tables like the game's (see language_tables.h), in folders that are added on demand,
// with a language choice of their own and no fall-back to English.

#include "engine/engine.h"
#include "framework/localization/language_tables.h"

namespace PorthavenGames::Utils::Localization {

using PorthavenGames::Localization::IdiomData;

enum class SupportedLanguages { en, pt_BR, zh, nl, fi, fr, de, id, it, ja, ko, pt_PT, es, ru, tr, vi, ar, hi, th };

class LocalizationManager {
public:
    static constexpr std::string_view defaultLanguage = Languages::ENGLISH;
    /// The names of SupportedLanguages, in its order.
    static constexpr std::string_view validLanguages[] = {"en", "pt_BR", "zh", "nl", "fi", "fr", "de", "id", "it", "ja",
                                                          "ko", "pt_PT", "es", "ru", "tr", "vi", "ar", "hi", "th"};

    /// Merges the tables in a folder of the assets into those already loaded, whose texts stay.
    static void AddLocalization(std::string_view localizationFolder);
    static std::string GetMessage(std::string_view code, bool removeNewLine = false);

    static std::string CurrentLanguage();
    /// Does nothing for a language without a table.
    static void ForceLanguage(std::string_view languageCode);

private:
    static void FindDeviceLanguage();

    static inline PerRun<std::string> userLanguage;
    static inline PerRun<PorthavenGames::Localization::LanguageTables> IdiomsData;
};

} // namespace PorthavenGames::Utils::Localization
