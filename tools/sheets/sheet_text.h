#pragma once
// The rows of a sheet as its export gives them: one a line, cells split at a separator, no quoting. A row knows where
// it stands, so that whatever is wrong with it is named with its file and line.

#include "engine/engine.h"

#include <ranges>
#include <stdexcept>

namespace Orvane::Sheets {

/// "FILE:LINE: PROBLEM", on one line.
class SheetError : public std::runtime_error {
public:
    SheetError(std::string_view sheet, int line, std::string_view problem);

    /// The same fault, in a file of another name.
    SheetError In(std::string_view sheet) const { return {sheet, Line, m_Problem}; }

    const int Line;

private:
    std::string m_Problem;
};

class SheetRow {
public:
    SheetRow(std::string_view sheet, int line, std::vector<std::string> cells)
        : Line(line), Cells(std::move(cells)), m_Sheet(sheet) {}

    /// Empty text for a cell past the end.
    const std::string& operator[](std::size_t index) const;
    std::size_t Size() const { return Cells.size(); }
    /// No cell has anything in it.
    bool IsBlank() const;

    /// Fails unless the row has at least `count` cells; `layout` says what they are.
    void Require(std::size_t count, std::string_view layout) const;
    /// The colour in the cell, in HTML notation: "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a basic colour's name.
    Color ColorAt(std::size_t index) const;
    [[noreturn]] void Fail(std::string_view problem) const;

    const int Line; ///< from 1
    const std::vector<std::string> Cells;

private:
    std::string_view m_Sheet;
};

/// The text's lines, each split at the separator with its empty cells kept; a line's closing "\r" is not part of it,
/// and neither is a byte-order mark before the first. A text of fewer than two lines fails with `tooShort`, as line 1.
/// A line that is not readable text (see TextFault), or that repeats the first line, fails too.
std::vector<SheetRow> ReadRows(std::string_view text, char separator, std::string_view sheet,
                               std::string_view tooShort);
/// Fails unless the sheet gave something: `what` names what it lacks, as in "the sheet gives no colour".
void RequireAny(bool any, std::string_view sheet, std::string_view what);
/// What is wrong with the bytes of a text that should be readable, or nothing: they are not UTF-8, or hold a control
/// character other than a tab, a line feed or a carriage return. With a separator, the fault names its cell.
std::optional<std::string> TextFault(std::string_view text, std::optional<char> separator = std::nullopt);

std::vector<std::string> SplitCells(std::string_view line, char separator);
std::optional<Color> ParseHtmlColor(std::string_view text);

} // namespace Orvane::Sheets
