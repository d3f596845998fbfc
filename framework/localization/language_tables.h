#pragma once
// The texts of each language, looked up by code. A table is a UTF-8 text asset with one "CODE~text" to a line:
//
//     TAP_PROCEED~Tap to continue
//
// Codes ignore case and spaces, the first line with a code wins, and a line without both halves is skipped, so any
// line without a "~" serves as a comment. The text is taken as it stands; write <br> for a line break.

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

/// The languages that code treats specially.
namespace Languages {

inline constexpr std::string_view ENGLISH = "en";
inline constexpr std::string_view ARABIC = "ar";
inline constexpr std::string_view HINDI = "hi";

} // namespace Languages

namespace PorthavenGames::Localization {

/// One language's table.
struct IdiomData {
    /// Adds the lines whose codes are new.
    void Parse(std::string_view table);
    /// "?", and a warning, for a code that is not there.
    std::string GetMessage(std::string_view code) const;

    std::string language;
    /// The asset that it was last read from.
    std::string textfile;
    std::unordered_map<std::string, std::string> messageCodesToMessages;
};

class LanguageTables {
public:
    /// Adds the table "<folder>/<language>" of each language that has one.
    void Load(std::string_view folder, std::span<const std::string_view> languages);

    /// None for a language without a table.
    const IdiomData* Find(std::string_view language) const;
    std::size_t Count() const { return m_Tables.size(); }

    /// The preference "Language" or else the device's language; without a table for that, the device's language with
    /// its region; without a table for that either, English.
    std::string ChooseLanguage() const;

private:
    std::map<std::string, IdiomData, std::less<>> m_Tables;
};

std::string WithoutLineEnds(std::string text);

} // namespace PorthavenGames::Localization
