#pragma once
// Make the polaroids' colours and prices anew from their sheets.
//
// Colours: the first row is the scrapbook's gradient, and each polaroid has an ID row and a row for each state:
//
//     Collectibles,scrapbook,#33275C,to,#15122F      ID, note, top, note, bottom
//     ID,Quay
//     Locked,,#38355A,,#1C1A35                      Locked, Unlocked and Completed, each once
//
// Prices: a header row, then each polaroid's ID row and one row for each element, in the order of payment:
//
//     ID,Quay
//     Window,5                                       a note, the price in fireflies
//
// Other rows are notes; so are price rows before the first ID row.

#include "story/collectibles/collectibles_assets.h"
#include "tools/sheets/sheet_import.h"

namespace Orvane::Collectibles {

class CollectiblesColorPaletteParser : public Sheets::SheetParser<CollectiblesColorPaletteParser> {
public:
    static const Sheets::SheetInfo SHEET;
    static constexpr std::string_view Tags[] = {"Locked", "Unlocked", "Completed"};

    static inline CollectiblesData* Data = nullptr;
    static inline std::optional<std::size_t> CurrentPolaroid;

    static void DownloadData();
    /// Makes the colours of `Data` anew; a fault is logged and leaves them as they were.
    static bool ProcessData(std::string_view data);

    /// The colours that the text gives. Throws SheetError.
    static CollectiblesData Read(std::string_view data);
};

class CollectiblesConfigDownloader : public Sheets::SheetParser<CollectiblesConfigDownloader> {
public:
    static const Sheets::SheetInfo SHEET;

    static inline CollectiblesConfig* Data = nullptr;

    static void DownloadConfig();
    /// Makes the prices of `Data` anew; a fault is logged and leaves them as they were.
    static bool ProcessData(std::string_view data);

    /// The prices that the text gives. Throws SheetError.
    static std::vector<PolaroidConfig> Read(std::string_view data);
};

} // namespace Orvane::Collectibles
