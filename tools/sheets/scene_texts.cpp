#include "tools/sheets/scene_texts.h"

#include "tools/sheets/sheet_text.h"
#include "tools/utils/keys_class_creator.h"

#include <nlohmann/json.hpp>

namespace Orvane::Sheets {
namespace {

using Json = nlohmann::ordered_json;
using PorthavenFramework::Parlio::Settings::ParlioSettings;

/// A name as the reader gives it. The text is well-formed, so its escapes are too.
std::string Unescaped(std::string_view written) {
    return written.find('\\') == written.npos ? std::string(written)
                                              : Json::parse(fmt::format("\"{0}\"", written)).get<std::string>();
}

/// The lines of the members' names in a well-formed text: those of the outer object under their names, those of the
/// objects inside it under "OUTER/NAME". A name that is there twice fails, since the reader would keep one of them.
class MemberLines {
public:
    MemberLines(std::string_view json, std::string_view file) {
        int depth = 0;
        int line = 1;
        std::string language;
        for (std::size_t at = 0; at < json.size(); ++at) {
            const char c = json[at];
            if (c == '\n') {
                ++line;
            } else if (c == '{' || c == '[') {
                ++depth;
            } else if (c == '}' || c == ']') {
                --depth;
            } else if (c == '"') {
                const std::size_t start = at + 1;
                for (++at; at < json.size() && json[at] != '"'; ++at) {
                    at += json[at] == '\\' ? 1 : 0;
                }
                const std::size_t next = json.find_first_not_of(" \t\r\n", at + 1);
                if (next == json.npos || json[next] != ':' || depth < 1 || depth > 2) {
                    continue;
                }
                const std::string name = Unescaped(json.substr(start, at - start));
                if (depth == 1) {
                    language = name;
                }
                const std::string member = depth == 1 ? language : language + "/" + std::string(name);
                if (!m_Lines.emplace(member, line).second) {
                    throw SheetError(file, line, fmt::format("{0} is there twice", member));
                }
            }
        }
    }

    /// Line 1 for a name that is not there.
    int operator()(const std::string& member) const {
        const auto found = m_Lines.find(member);
        return found == m_Lines.end() ? 1 : found->second;
    }
    int operator()(std::string_view outer, std::string_view inner) const {
        return (*this)(fmt::format("{0}/{1}", outer, inner));
    }

private:
    std::map<std::string, int> m_Lines;
};

/// Each line must be readable text before the JSON reader sees it.
void RequireText(std::string_view json, std::string_view file) {
    int line = 1;
    for (std::size_t start = 0; start <= json.size(); ++line) {
        const std::size_t end = std::min(json.find('\n', start), json.size());
        if (const std::optional<std::string> fault = TextFault(json.substr(start, end - start))) {
            throw SheetError(file, line, *fault);
        }
        start = end + 1;
    }
}

Json Parse(std::string_view json, std::string_view file) {
    RequireText(json, file);
    try {
        return Json::parse(json);
    } catch (const Json::parse_error& error) {
        const auto before = json.substr(0, std::min<std::size_t>(error.byte, json.size()));
        throw SheetError(file, static_cast<int>(std::ranges::count(before, '\n')) + 1, "this is not JSON text");
    }
}

} // namespace

std::vector<LanguageTexts> ReadSceneTexts(std::string_view json, std::string_view file,
                                          const ParlioSettings& settings) {
    const Json sheet = Parse(json, file);
    if (!sheet.is_object()) {
        throw SheetError(file, 1, "this is no object with a member for each language");
    }
    const MemberLines lines(json, file);
    for (const auto& [language, texts] : sheet.items()) {
        if (!settings.GetParlioLanguageData(language)) {
            throw SheetError(file, lines(language), fmt::format("the settings have no language {0}", language));
        }
        if (!texts.is_object() || texts.empty()) {
            throw SheetError(file, lines(language), fmt::format("{0} holds no texts", language));
        }
        for (const auto& [key, text] : texts.items()) {
            const int line = lines(language, key);
            if (!text.is_string()) {
                throw SheetError(file, line, fmt::format("the text of {0} in {1} is no string", key, language));
            }
            if (const std::optional<std::string> fault = TextFault(text.get_ref<const std::string&>())) {
                throw SheetError(file, line, fmt::format("{0} in {1}: {2}", key, language, *fault));
            }
        }
    }
    const std::string& editor = settings.EditorLanguage();
    if (!sheet.contains(editor)) {
        throw SheetError(file, 1, fmt::format("the editor's language {0} has no texts", editor));
    }
    const Json& keys = sheet.at(editor);
    // The same rule as the header's, so that a key that it could not hold changes no text.
    for (const auto& [key, text] : keys.items()) {
        if (!PorthavenFramework::Core::Utils::KeysClassCreator::MakesName(key)) {
            throw SheetError(file, lines(editor, key),
                             fmt::format("the key {0} of {1} makes no name", Json(key).dump(), editor));
        }
    }
    std::vector<LanguageTexts> read;
    for (const auto& data : settings.ParlioLanguageData()) {
        const std::string& language = data.LanguageId();
        if (!sheet.contains(language)) {
            throw SheetError(file, 1, fmt::format("the language {0} of the settings has no texts", language));
        }
        const Json& texts = sheet.at(language);
        for (const auto& [key, text] : texts.items()) {
            if (!keys.contains(key)) {
                throw SheetError(file, lines(language, key),
                                 fmt::format("{0} has the key {1}, which {2} has not", language, key, editor));
            }
        }
        LanguageTexts& made = read.emplace_back(LanguageTexts{.Language = language});
        for (const auto& [key, text] : keys.items()) {
            if (!texts.contains(key)) {
                throw SheetError(file, lines(language), fmt::format("{0} has no text for {1}", language, key));
            }
            made.Texts.emplace_back(key, texts.at(key).get<std::string>());
        }
    }
    return read;
}

std::string SceneTextsAsset(const LanguageTexts& texts) {
    Json asset = Json::object();
    for (const auto& [key, text] : texts.Texts) {
        asset[key] = text;
    }
    return asset.dump(2) + '\n';
}

std::vector<std::string> SceneTextKeys(std::string_view asset, std::string_view file) {
    const Json texts = Parse(asset, file);
    if (!texts.is_object() || texts.empty()) {
        throw SheetError(file, 1, "this is no object of texts");
    }
    // Fails on a key that is there twice.
    const MemberLines lines(asset, file);
    std::vector<std::string> keys;
    for (const auto& [key, text] : texts.items()) {
        keys.push_back(key);
    }
    return keys;
}

} // namespace Orvane::Sheets
