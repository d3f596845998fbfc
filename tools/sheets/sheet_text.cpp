/*
 * Cuts a sheet's text into rows and names any fault by sheet and line. ReadRows checks the bytes
 * of each line with TextFault before SplitCells divides it, then stores the cells in a SheetRow
 * with the sheet's name and line number. Require, ColorAt and Fail use these to throw a SheetError
 * that points at the row. TextFault and ParseHtmlColor throw nothing for bad input themselves but
 * return an optional, which their callers here turn into errors. A row keeps only a view of the
 * sheet's name, so the name must outlive it.
 */
#include "tools/sheets/sheet_text.h"

namespace Orvane::Sheets {
namespace {

constexpr std::pair<std::string_view, std::uint32_t> COLOR_NAMES[] = {
    {"black", 0x000000},  {"white", 0xFFFFFF},  {"red", 0xFF0000},     {"green", 0x008000}, {"blue", 0x0000FF},
    {"yellow", 0xFFFF00}, {"cyan", 0x00FFFF},   {"magenta", 0xFF00FF}, {"grey", 0x808080},  {"gray", 0x808080},
    {"orange", 0xFFA500}, {"purple", 0x800080}, {"silver", 0xC0C0C0},  {"navy", 0x000080},  {"teal", 0x008080},
};

constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";

/// The length of the UTF-8 sequence at the start of `text`, or 0 when it is none: a stray continuation byte, a
/// truncated sequence, an overlong form, a surrogate or a point past U+10FFFF.
std::size_t SequenceLength(std::string_view text) {
    // Plain char may be signed, and bytes from 0x80 up would then compare as negative numbers.
    const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    // The text must not be empty; TextFault calls this only while bytes remain.
    const unsigned char lead = byte(0);
    if (lead < 0x80) {
        return 1;
    }
    // 0xC0 and 0xC1 are left out because they could only begin overlong forms. The bytes 0xC3 0xA9
    // give 2, while a lone 0xA9 gives 0.
    const std::size_t length = lead >= 0xC2 && lead <= 0xDF   ? 2
                               : lead >= 0xE0 && lead <= 0xEF ? 3
                               : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                              : 0;
    if (length == 0 || text.size() < length) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) {
            return 0;
        }
    }
    // The second byte's range that the lead allows: no overlong forms, surrogates or points past U+10FFFF.
    const unsigned char second = byte(1);
    // The surrogate U+D800 would be ED A0 80: its second byte is not below 0xA0, so the result is
    // 0.
    const bool allowed = (lead != 0xE0 || second >= 0xA0) && (lead != 0xED || second < 0xA0) &&
                         (lead != 0xF0 || second >= 0x90) && (lead != 0xF4 || second < 0x90);
    return allowed ? length : 0;
}

} // namespace

// Closing line feeds are cut from the message to keep it on one line, while m_Problem keeps the
// text whole for In. A problem of line feeds alone becomes empty, since npos + 1 wraps to 0.
SheetError::SheetError(std::string_view sheet, int line, std::string_view problem)
    : std::runtime_error(
          fmt::format("{0}:{1}: {2}", sheet, line, problem.substr(0, problem.find_last_not_of('\n') + 1))),
      Line(line),
      m_Problem(problem) {}

const std::string& SheetRow::operator[](std::size_t index) const {
    // Static, so that the reference returned for a cell past the end stays valid.
    static const std::string NONE;
    return index < Cells.size() ? Cells[index] : NONE;
}

bool SheetRow::IsBlank() const {
    // A cell with just a space in it is not empty, so its row is not blank.
    return std::ranges::all_of(Cells, &std::string::empty);
}

void SheetRow::Require(std::size_t count, std::string_view layout) const {
    if (Cells.size() < count) {
        Fail(fmt::format("this row has {0} cells, and needs {1}: {2}", Cells.size(), count, layout));
    }
}

Color SheetRow::ColorAt(std::size_t index) const {
    const std::optional<Color> color = ParseHtmlColor((*this)[index]);
    if (!color) {
        // Cells are counted from 1 in messages: index 2 is reported as cell 3.
        Fail(fmt::format("'{0}' in cell {1} is not a colour", (*this)[index], index + 1));
    }
    return *color;
}

void SheetRow::Fail(std::string_view problem) const {
    throw SheetError(m_Sheet, Line, problem);
}

std::vector<SheetRow> ReadRows(std::string_view text, char separator, std::string_view sheet,
                               std::string_view tooShort) {
    if (text.starts_with(BYTE_ORDER_MARK)) {
        text.remove_prefix(BYTE_ORDER_MARK.size());
    }
    // The last line's line feed ends it, and starts no line of its own.
    if (text.ends_with('\n')) {
        text.remove_suffix(1);
    }
    std::vector<SheetRow> rows;
    // The comparison includes the size so that an empty last line still makes a row. "a\n\n" has
    // lost one line feed by now and gives the rows "a" and "".
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string_view line = text.substr(start, end - start);
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        // Every line makes a row, blank ones too, so the row count gives the line's number in the
        // file.
        const int number = static_cast<int>(rows.size()) + 1;
        if (const std::optional<std::string> fault = TextFault(line, separator)) {
            throw SheetError(sheet, number, *fault);
        }
        const SheetRow& row = rows.emplace_back(sheet, number, SplitCells(line, separator));
        // A second copy of the header would otherwise be taken for data. Blank rows may repeat,
        // and the first row is not compared with itself.
        if (rows.size() > 1 && !row.IsBlank() && row.Cells == rows.front().Cells) {
            row.Fail("this row repeats the first");
        }
        start = end + 1;
    }
    // Empty text still gives one row, so it ends here just as a header alone does.
    if (rows.size() < 2) {
        throw SheetError(sheet, 1, tooShort);
    }
    return rows;
}

void RequireAny(bool any, std::string_view sheet, std::string_view what) {
    if (!any) {
        throw SheetError(sheet, 1, fmt::format("the sheet gives no {0}", what));
    }
}

std::optional<std::string> TextFault(std::string_view text, std::optional<char> separator) {
    const auto where = [&](std::size_t at) {
        // Counts the separators before the fault: in "a,b,?" with a bad byte at the question mark
        // there are two, so it names cell 3.
        return separator ? fmt::format("cell {0} ", std::count(text.begin(), text.begin() + at, *separator) + 1)
                         : std::string("the text ");
    };
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = SequenceLength(text.substr(at));
        if (length == 0) {
            return fmt::format("{0}is not UTF-8 text", where(at));
        }
        const auto byte = static_cast<unsigned char>(text[at]);
        if ((byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r') || byte == 0x7F) {
            return fmt::format("{0}holds the control character 0x{1:02X}", where(at), byte);
        }
        at += length;
    }
    return std::nullopt;
}

// Gives one cell more than there are separators: "a,,b" makes three, and an empty line makes one
// empty cell. The result is therefore never empty.
std::vector<std::string> SplitCells(std::string_view line, char separator) {
    std::vector<std::string> cells;
    for (std::size_t start = 0;;) {
        const std::size_t end = line.find(separator, start);
        cells.emplace_back(line.substr(start, end == line.npos ? line.npos : end - start));
        if (end == line.npos) {
            return cells;
        }
        start = end + 1;
    }
}

std::optional<Color> ParseHtmlColor(std::string_view text) {
    if (text.starts_with('#')) {
        return Color::Parse(text);
    }
    // Names match only in lower case, so "Red" gives nothing, and neither does an empty cell.
    const auto named = std::ranges::find(COLOR_NAMES, text, &std::pair<std::string_view, std::uint32_t>::first);
    return named == std::end(COLOR_NAMES) ? std::nullopt : std::optional(Color::Hex(named->second));
}

} // namespace Orvane::Sheets
