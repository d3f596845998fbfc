#pragma once
// The sheets that `orvane-tools import KIND [FILE]` knows. Without FILE a sheet is downloaded when the tools' settings
// name the export's address and the sheet has a document id, and read from content/sheets otherwise. A downloaded
// sheet that imports well is also kept in content/sheets, so that the sheets there stay the source of the assets.

#include "tools/sheets/sheet_import.h"

#include <filesystem>

namespace Orvane::Sheets {

struct SheetKind {
    /// On the command line.
    std::string_view Name;
    const SheetInfo& Sheet;
    /// The resource path of the asset that it makes.
    std::string_view Asset;
    /// The asset's fields that the sheet gives; the others are left as they are.
    std::vector<std::string_view> Keys;
    /// Lists whose items take a line each.
    std::vector<std::string_view> InlineLists;
    /// Reads the text into the loaded asset and gives the asset as JSON. Throws SheetError.
    std::function<std::string(std::string_view text)> Import;
};

const std::vector<SheetKind>& SheetKinds();
const SheetKind* FindSheetKind(std::string_view name);

struct SheetText {
    std::string Text;
    /// Where it came from, for people: the file as it was given, or the download.
    std::string Source;
    bool Downloaded = false;
};

/// The sheet from `file` when one is given; else as above. Throws when there is none to read.
SheetText FetchSheet(const SheetInfo& sheet, const std::filesystem::path& file);

/// The asset's new text from the sheet's. Throws SheetError, and then the loaded asset is as it was.
std::string ImportSheet(const SheetKind& kind, std::string_view sheetText);
/// Fetches the sheet, imports it and gives the asset's new text. A downloaded sheet is kept in content/sheets.
std::string ImportSheet(const SheetKind& kind, const std::filesystem::path& file, std::ostream& out);

/// Waits for the download on this host's frames.
std::optional<std::string> DownloadNow(const SheetInfo& sheet);
/// Steps this host's frames, on the real clock, until `done` holds.
void StepUntil(const std::function<bool()>& done);

/// The services that the sheets' commands use: the disk, the settings that the game reads, the network, and
/// preferences of their own that keep the last download.
void InstallSheetServices();

/// content/sheets/FILE.
std::filesystem::path SheetFile(std::string_view file);

} // namespace Orvane::Sheets
