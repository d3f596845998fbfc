/*
 * Builds the colour palette from a CSV sheet in which Location and Mood rows set the current names
 * and each tagged row adds a colour under both. The finished palette replaces the stored one
 * whole.
 */
#include "tools/sheets/color_palette_parser.h"

#include "flow/data/persistent_data.h"

namespace Orvane::Sheets {
namespace {

/// The last of that name, which is made when there is none.
template <class T>
T& Named(std::vector<T>& list, const std::string& name) {
    // Searches from the back. The reference that it gives lasts only until the list grows again.
    const auto found = std::ranges::find(list | std::views::reverse, name, &T::Name);
    return found == list.rend() ? list.emplace_back(T{.Name = name}) : *found;
}

} // namespace

const SheetInfo ColorPaletteParser::SHEET{.File = "palette.csv",
                                          .Format = "csv",
                                          .DocumentSetting = "sheet_palette",
                                          .DefaultDocument = "Hb3Jq8Vx1Nd6Rs0Ty5Wk2Lm7Pc4Fz9Gu3Ea6Io1Qw8Yk",
                                          .DownloaderName = "CSV Downloader",
                                          .Messages = COLOR_PALETTE_MESSAGES};

bool ColorPaletteParser::ProcessData(std::string_view data) {
    // Read runs before the assignment, so a sheet that throws leaves the palette as it was.
    return Process([data] { Loaded(PersistentData::ColorPalette()) = Read(data); });
}

ColorPalette ColorPaletteParser::Read(std::string_view data) {
    // The names outlive a call, so those of an earlier sheet must go.
    CurrentLocationName.clear();
    CurrentMoodName.clear();
    ColorPalette palette;
    for (const SheetRow& row : SHEET.Rows(data)) {
        // Each row changes one name only, so a new Location keeps the current mood until the next
        // Mood row.
        if (row[0] == "Location" || row[0] == "Mood") {
            row.Require(2, "Location or Mood, NAME");
            (row[0] == "Location" ? CurrentLocationName : CurrentMoodName) = row[1];
        } else if (IsTag(Tags, row)) {
            if (CurrentLocationName.empty() || CurrentMoodName.empty()) {
                row.Fail("a colour comes before the Location and Mood rows that it belongs to");
            }
            row.Require(3, "TAG, NOTE, COLOUR");
            // Entries are made at their first colour, so a location without colours never appears.
            Location& location = Named(palette.Locations, CurrentLocationName);
            Named(location.Moods, CurrentMoodName).Options.emplace_back(row[0], row.ColorAt(2));
        }
    }
    RequireAny(!palette.Locations.empty(), SHEET.File, "colour: it needs Location, Mood and colour rows");
    return palette;
}

} // namespace Orvane::Sheets
