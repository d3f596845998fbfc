#include "tools/sheets/collectibles_parsers.h"

#include "flow/data/persistent_data.h"

#include <charconv>

namespace Orvane::Collectibles {
namespace {

using Sheets::SheetRow;

constexpr std::string_view ID_KEY = "ID";

template <class T>
T& Required(T* asset) {
    if (!asset) {
        throw std::runtime_error("there is no collectibles asset");
    }
    return *asset;
}

/// The views show each polaroid in every state, and a price for at least one element.
void RequireComplete(const PolaroidData* polaroid, int line, std::string_view sheet) {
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
    return list.empty() ? nullptr : &list.back();
}

int Price(const SheetRow& row) {
    const std::string& cell = row[1];
    int price = 0;
    const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), price);
    if (error != std::errc() || end != cell.data() + cell.size() || price < 1) {
        row.Fail(fmt::format("the price '{0}' is not a whole number of fireflies", cell));
    }
    return price;
}

} // namespace

const Sheets::SheetInfo CollectiblesColorPaletteParser::SHEET{
    .File = "collectibles_colors.csv",
    .Format = "csv",
    .DocumentSetting = "sheet_collectibles_colors",
    .DownloaderName = "CSV Downloader",
    .Problem = "Problem with Color Palette sheet : ",
    .TooShort = "Color Palette Sheet is empty or cannot be split properly.\n",
    .NoIssues = "No Issues found in Color Palette sheet."};

const Sheets::SheetInfo CollectiblesConfigDownloader::SHEET{
    .File = "collectibles_prices.csv",
    .Format = "csv",
    .DocumentSetting = "sheet_collectibles_prices",
    .DownloaderName = "CSV Downloader",
    .Problem = "Problem with Collectibles Config sheet : ",
    .TooShort = "Collectibles Config Sheet is empty or cannot be split properly.\n",
    .NoIssues = "No Issues found in Collectibles Config sheet."};

void CollectiblesColorPaletteParser::DownloadData() {
    Data = &Required(PersistentData::CollectiblesData());
    Downloader = Sheets::BeginDownload(SHEET, DataDownloaded);
}

void CollectiblesColorPaletteParser::DataDownloaded(const std::optional<std::string>& data) {
    if (Sheets::HasArrived(data)) {
        ProcessData(*data);
    }
}

bool CollectiblesColorPaletteParser::ProcessData(std::string_view data) {
    return Sheets::Process(SHEET, Downloader, [data] {
        CollectiblesData read = Read(data);
        CollectiblesData& asset = Data ? *Data : Required(PersistentData::CollectiblesData());
        asset.CollectiblesColor = read.CollectiblesColor;
        asset.PolaroidDatas = std::move(read.PolaroidDatas);
    });
}

CollectiblesData CollectiblesColorPaletteParser::Read(std::string_view data) {
    const std::vector<SheetRow> rows = SHEET.Rows(data);
    const SheetRow& background = rows.front();
    background.Require(5, "ID, NOTE, TOP, NOTE, BOTTOM");
    CollectiblesData read{.CollectiblesColor = {background[0], background.ColorAt(2), background.ColorAt(4)}};
    CurrentPolaroid.reset();
    int polaroidLine = 0;
    for (const SheetRow& row : rows | std::views::drop(1)) {
        if (row[0] == ID_KEY) {
            RequireComplete(Last(read.PolaroidDatas), polaroidLine, SHEET.File);
            row.Require(2, "ID, POLAROID");
            read.AddPolaroidData(row[1]);
            CurrentPolaroid = read.PolaroidDatas.size() - 1;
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
    return read;
}

void CollectiblesConfigDownloader::DownloadConfig() {
    Data = &Required(PersistentData::CollectiblesConfig());
    Downloader = Sheets::BeginDownload(SHEET, DataDownloaded);
}

void CollectiblesConfigDownloader::DataDownloaded(const std::optional<std::string>& data) {
    if (Sheets::HasArrived(data)) {
        ProcessData(*data);
    }
}

bool CollectiblesConfigDownloader::ProcessData(std::string_view data) {
    return Sheets::Process(SHEET, Downloader, [data] {
        (Data ? *Data : Required(PersistentData::CollectiblesConfig())).PolaroidConfigs = Read(data);
    });
}

std::vector<PolaroidConfig> CollectiblesConfigDownloader::Read(std::string_view data) {
    std::vector<PolaroidConfig> read;
    int polaroidLine = 0;
    const std::vector<SheetRow> rows = SHEET.Rows(data);
    for (const SheetRow& row : rows | std::views::drop(1)) {
        if (row.IsBlank()) {
            continue;
        }
        if (row[0] == ID_KEY) {
            RequireComplete(Last(read), polaroidLine, SHEET.File);
            row.Require(2, "ID, POLAROID");
            read.push_back({.ID = row[1]});
            polaroidLine = row.Line;
        } else if (!read.empty()) {
            row.Require(2, "NOTE, PRICE");
            read.back().PolaroidElements.push_back(Price(row));
        }
    }
    RequireComplete(Last(read), polaroidLine, SHEET.File);
    return read;
}

} // namespace Orvane::Collectibles
