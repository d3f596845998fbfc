#include "tools/sheets/sheet_text.h"

namespace Orvane::Sheets {
namespace {

constexpr std::pair<std::string_view, std::uint32_t> COLOR_NAMES[] = {
    {"black", 0x000000},  {"white", 0xFFFFFF},  {"red", 0xFF0000},     {"green", 0x008000}, {"blue", 0x0000FF},
    {"yellow", 0xFFFF00}, {"cyan", 0x00FFFF},   {"magenta", 0xFF00FF}, {"grey", 0x808080},  {"gray", 0x808080},
    {"orange", 0xFFA500}, {"purple", 0x800080}, {"silver", 0xC0C0C0},  {"navy", 0x000080},  {"teal", 0x008080},
};

} // namespace

SheetError::SheetError(std::string_view sheet, int line, std::string_view problem)
    : std::runtime_error(
          fmt::format("{0}:{1}: {2}", sheet, line, problem.substr(0, problem.find_last_not_of('\n') + 1))) {}

const std::string& SheetRow::operator[](std::size_t index) const {
    static const std::string NONE;
    return index < Cells.size() ? Cells[index] : NONE;
}

bool SheetRow::IsBlank() const {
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
        Fail(fmt::format("'{0}' in cell {1} is not a colour", (*this)[index], index + 1));
    }
    return *color;
}

void SheetRow::Fail(std::string_view problem) const {
    throw SheetError(m_Sheet, Line, problem);
}

std::vector<SheetRow> ReadRows(std::string_view text, char separator, std::string_view sheet,
                               std::string_view tooShort) {
    std::vector<SheetRow> rows;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string_view line = text.substr(start, end - start);
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        rows.emplace_back(sheet, static_cast<int>(rows.size()) + 1, SplitCells(line, separator));
        start = end + 1;
    }
    if (rows.size() < 2) {
        throw SheetError(sheet, 1, tooShort);
    }
    return rows;
}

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
    const auto named = std::ranges::find(COLOR_NAMES, text, &std::pair<std::string_view, std::uint32_t>::first);
    return named == std::end(COLOR_NAMES) ? std::nullopt : std::optional(Color::Hex(named->second));
}

} // namespace Orvane::Sheets
