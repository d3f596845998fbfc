// Every language that the game offers, read straight from the sources: each text that English has is there, with the
// same placeholders and markup, in characters that the language's own fonts can draw.

#include "engine/text/unicode.h"
#include "framework/localization/language_tables.h"
#include "framework/localization/localization_manager.h"
#include "framework/localization/rating_localization.h"
#include "framework/text/ph_text_mesh_settings.h"
#include "platform/storage/files.h"
#include "tests/support/source_root.h"
#include "tests/support/stage_test.h"

#include <nlohmann/json.hpp>

#include <regex>

namespace fs = std::filesystem;

namespace {

using PorthavenGames::Localization::IdiomData;
using PorthavenGames::Localization::LocalizationManager;
using RatingTexts = PorthavenGames::Utils::Localization::LocalizationManager;

/// Each text of one source in one language, by where it is found.
using Texts = std::map<std::string, std::string>;

fs::path Content() {
    return SourceRoot() / "content";
}

// A file that cannot be read passes for an empty one, so what a missing translation does is
// settled by each reader below.
std::string Read(const fs::path& file) {
    return Platform::DiskFiles().Read(file).value_or("");
}

Texts Table(const fs::path& file) {
    IdiomData table;
    table.Parse(Read(file));
    return {table.messageCodesToMessages.begin(), table.messageCodesToMessages.end()};
}

Texts Parlio(const fs::path& file) {
    Texts texts;
    const std::string bytes = Read(file);
    // Empty text is not valid JSON and would throw. Read as an object without texts instead, it
    // lets the test name each text that the language lacks.
    const nlohmann::json table = nlohmann::json::parse(bytes.empty() ? "{}" : bytes);
    for (const auto& [key, text] : table.items()) {
        // These two keys are left out for every language, English too, so they are neither
        // compared nor counted.
        if (key != "LANGUAGE_ID" && key != "LANGUAGE_UI") {
            texts[key] = text.get<std::string>();
        }
    }
    return texts;
}

/// A sheet's column for the language, keyed by row; `first` is the column of the first language.
Texts Column(const fs::path& sheet, char separator, std::size_t first, std::string_view language) {
    std::vector<std::vector<std::string>> rows;
    std::istringstream lines(Read(sheet));
    for (std::string line; std::getline(lines, line);) {
        // Empty lines are dropped before rows are counted, so a row's number can be lower than its
        // line in the file: with a header, an empty line and a text, the text is in "row 2", not
        // 3.
        if (!line.empty()) {
            std::vector<std::string>& cells = rows.emplace_back();
            std::istringstream cellsOf(line);
            // Reading up to a separator gives no cell after the last one: "a", separator, "b",
            // separator makes two cells, not three. A row whose last columns are empty is
            // therefore shorter than the header.
            for (std::string cell; std::getline(cellsOf, cell, separator);) {
                cells.push_back(cell);
            }
        }
    }
    Texts texts;
    // A sheet without a single line throws here and fails the test. A sheet that merely lacks the
    // language gives no texts, as the loop below then never runs.
    const auto column = std::ranges::find(rows.at(0), language);
    for (std::size_t row = 1; column != rows.at(0).end() && row < rows.size(); ++row) {
        const auto at = static_cast<std::size_t>(column - rows[0].begin());
        // A header that matches before the first language column gives no texts. The second check
        // keeps short rows from being read past their end; such a row has no entry, which counts
        // as lacking wherever English has one.
        if (at >= first && at < rows[row].size()) {
            texts[fmt::format("row {0}", row + 1)] = rows[row][at];
        }
    }
    return texts;
}

/// The title, then each paragraph.
Texts Policy(const fs::path& file) {
    // Each empty line starts the next paragraph, and the lines within one are joined without a
    // space. "Title", "", "A", "B", "", "C" gives the title, paragraph 1 as "AB" and paragraph 2
    // as "C". Two empty lines together skip a number, so a translation has to be spaced as English
    // is.
    Texts texts;
    std::istringstream lines(Read(file));
    int paragraph = 0;
    for (std::string line; std::getline(lines, line);) {
        if (line.empty()) {
            ++paragraph;
        } else {
            texts[paragraph == 0 ? "the title" : fmt::format("paragraph {0}", paragraph)] += line;
        }
    }
    return texts;
}

/// Those of the scene texts, which include a language that the game's tables lack.
std::vector<std::string_view> SceneLanguages() {
    // Kept for the whole run, because the views returned below point into these strings.
    static const std::vector<std::string> languages = [] {
        std::vector<std::string> ids;
        const nlohmann::json settings = nlohmann::json::parse(Read(Content() / "assets" / "Parlio Settings.json"));
        for (const nlohmann::json& language : settings.at("parlioLanguageData")) {
            ids.push_back(language.at("languageId").get<std::string>());
        }
        return ids;
    }();
    return {languages.begin(), languages.end()};
}

Texts ExampleEvent(std::string_view language) {
    const nlohmann::json event = nlohmann::json::parse(Read(SourceRoot() / "examples/live-event/remote-config.json"));
    Texts texts;
    // Takes the text in the wanted language from a list that holds all of them. Where the language
    // is absent nothing is stored, so the place shows up as lacking.
    const auto take = [&](const nlohmann::json& localized, const std::string& where) {
        for (const nlohmann::json& text : localized) {
            if (text.at("LanguageCode").get<std::string>() == language) {
                texts[where] = text.at("Text").get<std::string>();
            }
        }
    };
    take(event["LiveEventConfig"]["LocalizedEventTitles"], "title");
    // The index moves on for every excerpt, whether or not the language has it. A missing excerpt
    // 1 thus leaves excerpt 2 under its own number, to be compared with the right English text.
    int index = 0;
    for (const nlohmann::json& excerpt : event["LiveEventConfig"]["LocalizedExcerpts"]) {
        take(excerpt["Texts"], fmt::format("excerpt {0}", index++));
    }
    return texts;
}

// One place that texts come from. The test treats all of them alike: it calls Read for a language
// and compares the keys with those of English, so a reader must name the same text alike in every
// language.
struct Source {
    std::string Name;
    std::function<Texts(std::string_view language)> Read;
    /// The languages that it is written in.
    std::vector<std::string_view> Languages;
};

std::vector<std::string_view> GameLanguages() {
    return {std::begin(LocalizationManager::validLanguages), std::end(LocalizationManager::validLanguages)};
}

std::vector<Source> Sources() {
    const fs::path sheets = Content() / "sheets";
    const fs::path assets = Content() / "assets";
    // The readers copy both paths, since they are called after this function has returned. The
    // number passed to Column is the first column that may hold a language: 4 for the story means
    // that columns 0 to 3 never count.
    return {
        {"the interface",
         [=](std::string_view language) { return Table(assets / "Strings" / fmt::format("{0}.txt", language)); },
         GameLanguages()},
        {"the rating request",
         [=](std::string_view language) {
             return Table(assets / "Rating Localization" / fmt::format("{0}.txt", language));
         },
         {std::begin(RatingTexts::validLanguages), std::end(RatingTexts::validLanguages)}},
        {"the consent screen",
         [=](std::string_view language) { return Parlio(assets / "Parlio" / fmt::format("{0}.json", language)); },
         GameLanguages()},
        {"the story", [=](std::string_view language) { return Column(sheets / "dialogues.tsv", '\t', 4, language); },
         GameLanguages()},
        {"the characters",
         [=](std::string_view language) { return Column(sheets / "characters.csv", ',', 6, language); },
         GameLanguages()},
        {"the reminders",
         [=](std::string_view language) { return Column(sheets / "notifications.tsv", '\t', 1, language); },
         GameLanguages()},
        {"the example event", ExampleEvent, GameLanguages()},
        {"the privacy policy",
         [=](std::string_view language) {
             return Policy(assets / "Privacy Policy" / fmt::format("{0}.txt", language));
         },
         SceneLanguages()},
    };
}

// A multiset ignores order but keeps repeats: "{1} of {0}" matches "{0} of {1}", as a translation
// may reorder its words, while using "{0}" twice where English has it once does not.
std::multiset<std::string> Matches(const std::string& text, const std::regex& pattern) {
    std::multiset<std::string> found;
    for (auto match = std::sregex_iterator(text.begin(), text.end(), pattern); match != std::sregex_iterator();
         ++match) {
        found.insert(match->str());
    }
    return found;
}

/// The invisible marks that set apart a run of the other direction, which no font draws.
bool OrdersOnly(char32_t character) {
    return character == 0x200E || character == 0x200F || (character >= 0x202A && character <= 0x202E) ||
           (character >= 0x2066 && character <= 0x2069);
}

// Only digits in braces count, such as "{0}" or "{12}"; any other text in braces is not compared.
const std::regex PLACEHOLDER(R"(\{\d+\})");
// Runs from a "<" to the next ">", so whatever stands inside a tag has to be the same as in
// English. A "<" that is never closed counts as plain text.
const std::regex MARKUP(R"(<[^>]*>)");

class TranslationsTest : public StageTest {};

TEST_F(TranslationsTest, EveryLanguageHasEveryTextWithItsPlaceholdersAndMarkup) {
    for (const Source& source : Sources()) {
        const Texts english = source.Read(Languages::ENGLISH);
        // Without English texts the loops below would compare nothing and pass.
        ASSERT_FALSE(english.empty()) << source.Name;
        for (const std::string_view language : source.Languages) {
            const Texts texts = source.Read(language);
            for (const auto& [where, text] : english) {
                const auto found = texts.find(where);
                // An empty text counts as lacking, even where the English one is empty too. The
                // failure does not end the test, so one run lists every gap.
                if (found == texts.end() || found->second.empty()) {
                    ADD_FAILURE() << source.Name << " in " << language << " lacks " << where;
                    continue;
                }
                EXPECT_EQ(Matches(found->second, PLACEHOLDER), Matches(text, PLACEHOLDER))
                    << source.Name << " in " << language << ", " << where << ": " << found->second;
                EXPECT_EQ(Matches(found->second, MARKUP), Matches(text, MARKUP))
                    << source.Name << " in " << language << ", " << where << ": " << found->second;
            }
            // Comparing the sizes is enough: if every English text was found, a larger map must
            // hold a key that English lacks. If one was not found, the test has failed already.
            EXPECT_LE(texts.size(), english.size())
                << source.Name << " in " << language << " has texts that English lacks";
        }
    }
}

TEST_F(TranslationsTest, TheFontsOfEachLanguageDrawEveryCharacterOfIt) {
    const PHTextMeshSettings& settings = PHTextMeshSettings::Shared();
    for (const std::string_view language : GameLanguages()) {
        const FontPtr font = settings.GetFontAsset(language);
        // The font is used below, so the test stops here without one.
        ASSERT_TRUE(font) << language;
        // A set, so that a character is reported once for a language however many texts use it.
        std::set<char32_t> missing;
        for (const Source& source : Sources()) {
            for (const auto& [where, text] : source.Read(language)) {
                // Tags are cut out first, as they are not drawn and their characters need no
                // glyph.
                for (const char32_t character : Unicode::Decode(std::regex_replace(text, MARKUP, ""))) {
                    if (!Unicode::IsSpace(character) && !OrdersOnly(character) && !font->TypefaceWith(character)) {
                        missing.insert(character);
                    }
                }
            }
        }
        EXPECT_THAT(missing, testing::IsEmpty()) << language << " has characters that its fonts lack";
    }
}

} // namespace
