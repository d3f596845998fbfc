#pragma once
// A level source cut into lines of words, each of which remembers where it stood.

#include <optional>
#include <span>
#include <string_view>
#include <vector>

struct SourceWord {
    std::string_view Text;
    /// From the start of the line.
    int Offset = 0;

    bool Covers(int offset) const { return offset >= Offset && offset < Offset + std::ssize(Text); }
};

struct SourceLine {
    std::string_view File;
    int Number = 0;
    /// Never empty.
    std::vector<SourceWord> Words;

    std::string_view Keyword() const { return Words.front().Text; }
    std::span<const SourceWord> Arguments() const { return std::span(Words).subspan(1); }
    /// The arguments as they were written.
    std::string_view Rest() const;
    /// Throws a LevelSourceError about this line.
    [[noreturn]] void Fail(std::string_view problem) const;
};

/// Leaves out comments and blank lines. The result points into both arguments.
std::vector<SourceLine> SplitSource(std::string_view text, std::string_view file);

/// A whole number, 0 or more, and nothing else.
std::optional<int> ParseCount(std::string_view text);
