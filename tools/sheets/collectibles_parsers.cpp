/*
 * Turns two CSV sheets into the colours and the prices of the polaroids. Each Read goes through
 * the rows once, with an ID row opening a polaroid and the rows after it filling that one. A
 * polaroid is checked for completeness when the next ID row comes, and the last one after the
 * loop. The asset changes only once a Read has returned, so a sheet with a fault alters nothing.
 * The asset is the one that the download noted in Data, or the loaded one when none was noted.
 */
#include "tools/sheets/collectibles_parsers.h"

#include "flow/data/persistent_data.h"

#include <charconv>

namespace Orvane::Collectibles {
namespace {

using Sheets::SheetRow;

constexpr std::string_view ID_KEY = "ID";

/// The views show each polaroid in every state, and a price for at least one element.
void RequireComplete(const PolaroidData* polaroid, int line, std::string_view sheet) {
    // A null polaroid means that no ID row has come yet, which is no fault here. A state counts as
    // missing while the ID of its gradient is empty.
    if (polaroid && (polaroid->LockedColor.ID.empty() || polaroid->UnlockedColor.ID.empty() ||
                     polaroid->CompletedColor.ID.empty())) {
        throw Sheets::SheetError(
            sheet, line, fmt::format("the polaroid {0} needs a Locked, an Unlocked and a Completed row", polaroid->ID));
    }
}

void RequireComplete(const PolaroidConfig* polaroid, int line, std::string_view sheet) {
    if (polaroid && polaroid->PolaroidElements.empty()) {
        throw Sheets::SheetError(sheet, line, fmt::format("the polaroid {0} has no prices", polaroid->ID));
    }
}

template <class T>
const T* Last(const std::vector<T>& list) {
    // The pointer holds only until the list next grows, so callers use it at once.
    return list.empty() ? nullptr : &list.back();
}

// The caller must first make sure that the row has two cells.
int Price(const SheetRow& row) {
    const std::string& cell = row[1];
    int price = 0;
    const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), price);
    // The number must fill the whole cell: "12a" stops at the letter and is refused, as are "+5"
    // and "5 " with its trailing space. An empty cell or a number too large for an int sets the
    // error, and 0 or less fails the last test.
    if (error != std::errc() || end != cell.data() + cell.size() || price < 1) {
        row.Fail(fmt::format("the price '{0}' is not a whole number of fireflies", cell));
    }
    return price;
}

} // namespace

const Sheets::SheetInfo CollectiblesColorPaletteParser::SHEET{.File = "collectibles_colors.csv",
                                                              .Format = "csv",
                                                              .DocumentSetting = "sheet_collectibles_colors",
                                                              .DownloaderName = "CSV Downloader",
                                                              .Messages = Sheets::COLOR_PALETTE_MESSAGES};

const Sheets::SheetInfo CollectiblesConfigDownloader::SHEET{
    .File = "collectibles_prices.csv",
    .Format = "csv",
    .DocumentSetting = "sheet_collectibles_prices",
    .DownloaderName = "CSV Downloader",
    .Messages = {"Problem with Collectibles Config sheet : ",
                 "Collectibles Config Sheet is empty or cannot be split properly.\n",
                 "No Issues found in Collectibles Config sheet."}};

void CollectiblesColorPaletteParser::DownloadData() {
    Data = &Sheets::Loaded(PersistentData::CollectiblesData());
    StartDownload();
}

bool CollectiblesColorPaletteParser::ProcessData(std::string_view data) {
    return Process([data] {
        CollectiblesData read = Read(data);
        CollectiblesData& asset = Data ? *Data : Sheets::Loaded(PersistentData::CollectiblesData());
        // Only these two fields are replaced; whatever else the asset holds stays.
        asset.CollectiblesColor = read.CollectiblesColor;
        asset.PolaroidDatas = std::move(read.PolaroidDatas);
    });
}

CollectiblesData CollectiblesColorPaletteParser::Read(std::string_view data) {
    const std::vector<SheetRow> rows = SHEET.Rows(data);
    const SheetRow& background = rows.front();
    background.Require(5, "ID, NOTE, TOP, NOTE, BOTTOM");
    // Cells 1 and 3 are notes, so the colours come from cells 2 and 4.
    CollectiblesData read{.CollectiblesColor = {background[0], background.ColorAt(2), background.ColorAt(4)}};
    // The index is static and outlives a call. Left over from an earlier sheet, it would let a
    // state row before the first ID row reach into an empty list.
    CurrentPolaroid.reset();
    int polaroidLine = 0;
    for (const SheetRow& row : rows | std::views::drop(1)) {
        if (row[0] == ID_KEY) {
            // Checks the polaroid that ends here, before the new one becomes the last.
            RequireComplete(Last(read.PolaroidDatas), polaroidLine, SHEET.File);
            row.Require(2, "ID, POLAROID");
            read.AddPolaroidData(row[1]);
            // An index stays good when the list grows and moves its elements, where a pointer
            // would not.
            CurrentPolaroid = read.PolaroidDatas.size() - 1;
            // Kept so that an incomplete polaroid is reported at its own ID row, not at the later
            // row where the gap shows.
            polaroidLine = row.Line;
        } else if (Sheets::IsTag(Tags, row)) {
            if (!CurrentPolaroid) {
                row.Fail(fmt::format("a {0} row comes before any ID row", row[0]));
            }
            row.Require(5, "STATE, NOTE, TOP, NOTE, BOTTOM");
            read.PolaroidDatas[*CurrentPolaroid].AddGradient(row[0], row.ColorAt(2), row.ColorAt(4));
        }
    }
    RequireComplete(Last(read.PolaroidDatas), polaroidLine, SHEET.File);
    Sheets::RequireAny(!read.PolaroidDatas.empty(), SHEET.File, "polaroid: it needs ID rows");
    return read;
}

void CollectiblesConfigDownloader::DownloadConfig() {
    Data = &Sheets::Loaded(PersistentData::CollectiblesConfig());
    StartDownload();
}

bool CollectiblesConfigDownloader::ProcessData(std::string_view data) {
    // The right side of an assignment is evaluated first, so a throw from Read comes before the
    // asset is touched.
    return Process(
        [data] { (Data ? *Data : Sheets::Loaded(PersistentData::CollectiblesConfig())).PolaroidConfigs = Read(data); });
}

std::vector<PolaroidConfig> CollectiblesConfigDownloader::Read(std::string_view data) {
    std::vector<PolaroidConfig> read;
    int polaroidLine = 0;
    const std::vector<SheetRow> rows = SHEET.Rows(data);
    for (const SheetRow& row : rows | std::views::drop(1)) {
        // Without this, an empty row below an ID row would be taken for a price.
        if (row.IsBlank()) {
            continue;
        }
        if (row[0] == ID_KEY) {
            RequireComplete(Last(read), polaroidLine, SHEET.File);
            row.Require(2, "ID, POLAROID");
            read.push_back({.ID = row[1]});
            polaroidLine = row.Line;
        } else if (!read.empty()) {
            // After the first ID row, every row that is neither blank nor an ID row is read as a
            // price: "ID,Quay" and then "Window,5" add 5 to Quay.
            row.Require(2, "NOTE, PRICE");
            read.back().PolaroidElements.push_back(Price(row));
        }
    }
    // No ID row follows the last polaroid, so it is checked here. An empty list passes this and is
    // caught by the next line.
    RequireComplete(Last(read), polaroidLine, SHEET.File);
    Sheets::RequireAny(!read.empty(), SHEET.File, "polaroid: it needs ID rows");
    return read;
}

} // namespace Orvane::Collectibles
