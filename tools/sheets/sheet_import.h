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

/// What an importer says.
struct SheetMessages {
    /// What an error begins with.
    std::string_view Problem;
    std::string_view TooShort;
    std::string_view NoIssues;
};

/// The colour sheets'.
inline constexpr SheetMessages COLOR_PALETTE_MESSAGES{
    "Problem with Color Palette sheet : ", "Color Palette Sheet is empty or cannot be split properly.\n",
    "No Issues found in Color Palette sheet."};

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
    SheetMessages Messages;

    std::string DocumentID() const;
    /// Every line, as rows. Throws SheetError when there are fewer than two.
    std::vector<SheetRow> Rows(std::string_view text) const {
        return ReadRows(text, Separator, File, Messages.TooShort);
    }
};

using DownloaderRef = Ref<GoogleSheet::Downloader>;

/// Makes the sheet's downloader object and starts the download.
DownloaderRef BeginDownload(const SheetInfo& sheet, GoogleSheet::Downloader::Completed completed);
/// False, with the error logged, when the download gave no text.
bool HasArrived(const std::optional<std::string>& data);
/// Runs `import`, which throws SheetError or, without an asset to import into, another exception, and logs its fault or
/// the sheet's NoIssues. Destroys the downloader's object at once either way. True when the import read every row.
bool Process(const SheetInfo& sheet, DownloaderRef& downloader, const std::function<void()>& import);

/// The asset, loaded. Throws when it is missing.
template <class T>
T& Loaded(T* asset) {
    if (!asset) {
        throw std::runtime_error("the asset to import into is missing");
    }
    return *asset;
}

/// The download's part of an importer, `class ColorPaletteParser : public SheetParser<ColorPaletteParser>`, which
/// has a SHEET and ProcessData.
template <class Parser>
class SheetParser {
public:
    static inline DownloaderRef Downloader;

    static void DataDownloaded(const std::optional<std::string>& data) {
        if (HasArrived(data)) {
            Parser::ProcessData(*data);
        }
    }

protected:
    static void StartDownload() { Downloader = BeginDownload(Parser::SHEET, &SheetParser::DataDownloaded); }
    /// For ProcessData.
    static bool Process(const std::function<void()>& import) {
        return Sheets::Process(Parser::SHEET, Downloader, import);
    }
};

/// The row's first cell is one of the tags.
template <class Tags>
bool IsTag(const Tags& tags, const SheetRow& row) {
    return std::ranges::find(tags, row[0]) != std::ranges::end(tags);
}

} // namespace Orvane::Sheets
