/*
 * Reads each language's text asset into a map from normalized code to text, and picks the language
 * to use. Parse and GetMessage both pass codes through Normalized, so stored and requested codes
 * meet in one form; a change to it has to serve both.
 */
#include "framework/localization/language_tables.h"

#include "engine/engine.h"
#include "engine/text/unicode.h"
#include "framework/prefs/ph_player_prefs.h"
#include "platform/device/locale.h"

namespace PorthavenGames::Localization {
namespace {

constexpr const char* LANGUAGE_PREFERENCE = "Language";

// "Tap Proceed" and "TAPPROCEED" both become "tapproceed"; an underscore is kept.
std::string Normalized(std::string_view code) {
    std::string normalized = Unicode::ToLower(code);
    std::erase(normalized, ' ');
    return normalized;
}

} // namespace

void IdiomData::Parse(std::string_view table) {
    while (!table.empty()) {
        const std::string_view line = table.substr(0, table.find('\n'));
        // The extra 1 skips the line end. A last line without one is as long as the whole table,
        // and min stops the removal from running past its end.
        table.remove_prefix(std::min(line.size() + 1, table.size()));
        const std::size_t tilde = line.find('~');
        if (tilde != line.npos && tilde > 0 && tilde + 1 < line.size()) {
            // The split is at the first tilde, so later ones belong to the text. try_emplace
            // leaves a code that is already there untouched.
            messageCodesToMessages.try_emplace(Normalized(line.substr(0, tilde)), line.substr(tilde + 1));
        }
    }
}

std::string IdiomData::GetMessage(std::string_view code) const {
    const auto found = messageCodesToMessages.find(Normalized(code));
    if (found == messageCodesToMessages.end()) {
        Log::Warning("Missing: {}", code);
        return "?";
    }
    return found->second;
}

void LanguageTables::Load(std::string_view folder, std::span<const std::string_view> languages) {
    for (const std::string_view language : languages) {
        const std::string path = fmt::format("{}/{}", folder, language);
        if (const std::optional<std::string> text = Resources::LoadText(path)) {
            // A language loaded again from another folder reuses its table, so the earlier texts
            // win.
            IdiomData& table = m_Tables[std::string(language)];
            table.language = language;
            table.textfile = path;
            table.Parse(*text);
        }
    }
}

const IdiomData* LanguageTables::Find(std::string_view language) const {
    const auto found = m_Tables.find(language);
    return found == m_Tables.end() ? nullptr : &found->second;
}

std::string LanguageTables::ChooseLanguage() const {
    const Platform::Locale& device = Platform::Locale::Current();
    const bool preferred = PhPlayerPrefs::HasKey(LANGUAGE_PREFERENCE);
    const std::string first = preferred ? PhPlayerPrefs::GetString(LANGUAGE_PREFERENCE) : device.Language;
    for (const std::string& candidate : {first, device.Id()}) {
        if (Find(candidate)) {
            return candidate;
        }
    }
    // English is returned without a look-up, so the result may name a language that has no table.
    return std::string(Languages::ENGLISH);
}

std::string WithoutLineEnds(std::string text) {
    std::erase_if(text, [](char character) { return character == '\n' || character == '\r'; });
    return text;
}

} // namespace PorthavenGames::Localization
