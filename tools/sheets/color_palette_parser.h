#pragma once
// Makes the palette anew from its sheet:
//
//     Location,Harbour,
//     Mood,Dusk,
//     Grid,dots,#A7ABE3        a tag of color_tags.h, a note, the colour
//
// Rows that begin otherwise are notes. A location or mood that is named again takes further colours in the entry made
// for it at first, so a mood's colours follow the sheet's order.

#include "gameplay/mood/color_palette.h"
#include "gameplay/mood/color_tags.h"
#include "tools/sheets/sheet_import.h"

namespace Orvane::Sheets {

class ColorPaletteParser : public SheetParser<ColorPaletteParser> {
public:
    static const SheetInfo SHEET;
    static constexpr auto& Tags = ColorTags::ALL;

    static inline std::string CurrentLocationName;
    static inline std::string CurrentMoodName;

    static void DownloadColorPallete() { StartDownload(); }
    /// Makes the palette of the game's assets anew from the text; a fault is logged and leaves it as it was.
    static bool ProcessData(std::string_view data);
    static std::vector<std::string> SplitText(std::string_view text) { return SplitCells(text, SHEET.Separator); }

    /// The palette that the text gives. Throws SheetError.
    static ColorPalette Read(std::string_view data);
};

} // namespace Orvane::Sheets
