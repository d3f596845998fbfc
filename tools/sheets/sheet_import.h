#pragma once
// What the importers of the sheets share. Each reads its whole sheet into a copy of its part of an asset, and only an
// import that read every row replaces that part: a fault is named with its line and changes nothing.
//
//     DownloadX()         makes the downloader's object and starts the download of the sheet's document
//     DataDownloaded(t)   ProcessData(t), unless the download gave no text
//     ProcessData(t)      reads the text and replaces the asset's part, or logs what is wrong with it
//
// orvane-tools import calls Read and writes the asset's file itself.

#include "tools/sheets/downloader.h"
#include "tools/sheets/sheet_text.h"

namespace Orvane::Sheets {

inline constexpr std::string_view DOWNLOAD_FAILED = "Was not able to download data or retrieve stale data.";

/// One sheet: where it is kept and fetched, and what its importer says.
struct SheetInfo {
    /// In content/sheets. Complaints name it.
    std::string_view File;
    /// Of the download, "csv" or "tsv".
    std::string_view Format;
    char Separator = ',';
    /// The setting that holds the document's id.
    std::string_view DocumentSetting;
    /// The id when the setting is not set; may be empty.
    std::string_view DefaultDocument;
    /// The name of the object that carries the download.
    std::string_view DownloaderName;
    /// What an error begins with, such as "Problem with Color Palette sheet : ".
    std::string_view Problem;
    std::string_view TooShort;
    std::string_view NoIssues;

    std::string DocumentID() const;
    /// Every line, as rows. Throws SheetError when there are fewer than two.
    std::vector<SheetRow> Rows(std::string_view text) const { return ReadRows(text, Separator, File, TooShort); }
};

using DownloaderRef = Ref<GoogleSheet::Downloader>;

/// Makes the sheet's downloader object and starts the download.
DownloaderRef BeginDownload(const SheetInfo& sheet, GoogleSheet::Downloader::Completed completed);
/// False, with the error logged, when the download gave no text.
bool HasArrived(const std::optional<std::string>& data);
/// Runs `import`, which throws SheetError or, without an asset to import into, another exception, and logs its fault or
/// the sheet's NoIssues. Destroys the downloader's object at once either way. True when the import read every row.
bool Process(const SheetInfo& sheet, DownloaderRef& downloader, const std::function<void()>& import);

/// The row's first cell is one of the tags.
template <class Tags>
bool IsTag(const Tags& tags, const SheetRow& row) {
    return std::ranges::find(tags, row[0]) != std::ranges::end(tags);
}

} // namespace Orvane::Sheets
