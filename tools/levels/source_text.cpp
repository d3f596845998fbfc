/*
 * Cuts a source text into numbered lines of words without copying any characters: words and file
 * names are views, so the caller's text must outlive the lines. SplitSource strips comments and
 * drops empty lines, but still counts them, so that Fail names the line an editor shows.
 */
#include "tools/levels/source_text.h"

#include "tools/levels/level_source.h"

#include <charconv>

namespace {

constexpr std::string_view COMMENT = "//";
// The carriage return counts as space, so files with Windows line ends split the same.
constexpr std::string_view SPACE = " \r";

std::vector<SourceWord> SplitWords(std::string_view line) {
    std::vector<SourceWord> words;
    for (std::size_t begin = line.find_first_not_of(SPACE); begin != line.npos;) {
        const std::size_t end = line.find_first_of(SPACE, begin);
        words.push_back({line.substr(begin, end - begin), static_cast<int>(begin)});
        // For a word at the line's end, `end` is npos: substr clamps the length and this search
        // finds nothing, which ends the loop. "  S  J" gives offsets 2 and 5.
        begin = line.find_first_not_of(SPACE, end);
    }
    return words;
}

} // namespace

std::string_view SourceLine::Rest() const {
    // Runs from the second word's start to the last word's end, keeping the spacing between. This
    // needs all words to be views into one string.
    return Words.size() > 1 ? std::string_view(Words[1].Text.begin(), Words.back().Text.end()) : std::string_view();
}

void SourceLine::Fail(std::string_view problem) const {
    throw LevelSourceError(File, Number, problem);
}

std::vector<SourceLine> SplitSource(std::string_view text, std::string_view file) {
    std::vector<SourceLine> lines;
    for (int number = 1; !text.empty(); ++number) {
        const std::string_view whole = text.substr(0, text.find('\n'));
        // The extra 1 skips the line break, which the last line may lack, hence the min.
        text.remove_prefix(std::min(text.size(), whole.size() + 1));
        const std::string_view content = whole.substr(0, whole.find(COMMENT));
        SourceLine line{file, number, SplitWords(content)};
        // Only the part before a comment is searched, so tabs inside comments are allowed.
        if (content.find('\t') != content.npos) {
            line.Fail("a tab does not line up the same everywhere; use spaces");
        }
        if (!line.Words.empty()) {
            lines.push_back(std::move(line));
        }
    }
    return lines;
}

std::optional<int> ParseCount(std::string_view text) {
    int count = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, count);
    // An empty text or one too large for an int sets `error`; "7x" stops before the end. Both give
    // no count.
    return error == std::errc() && stop == end && count >= 0 ? std::optional(count) : std::nullopt;
}
