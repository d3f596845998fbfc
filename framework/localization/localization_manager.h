#pragma once
// The game's language and its texts. The tables are content/assets/Strings/<language>.txt, in the format that
// language_tables.h describes; a new text gets a line in every one of them. The language is chosen at first use and
// holds for the run.

#include "engine/engine.h"
#include "framework/localization/language_tables.h"

namespace PorthavenGames::Localization {

/// Everything is static. One that is placed in a scene only keeps its object across scene loads.
class LocalizationManager final : public Component {
public:
    using IdiomData = Localization::IdiomData;

    static constexpr std::string_view defaultLanguage = Languages::ENGLISH;
    static constexpr std::string_view validLanguages[] = {"en",    "ar", "zh", "da", "nl", "fi", "fr",
                                                          "de",    "hi", "id", "it", "ja", "ko", "pt_BR",
                                                          "pt_PT", "ru", "es", "th", "tr", "vi"};

    /// On one line. Only a missing table falls back to English: a code that the language's table lacks gives "?".
    static std::string GetMessage(std::string_view code);
    /// The game's language, which is chosen now if it has not been yet.
    static const std::string& Language();
    /// The same, but empty until then.
    static const std::string& userLanguage() { return *_userLanguage; }

private:
    void Awake() override { Owner().KeepAcrossScenes(); }

    static void Initialize();
    static std::string GetMessage(std::string_view lang, std::string_view code);

    static inline PerRun<std::string> _userLanguage;
    static inline PerRun<bool> initialized{false};
    static inline PerRun<LanguageTables> idiomsData;
};

} // namespace PorthavenGames::Localization

using PorthavenGames::Localization::LocalizationManager;
