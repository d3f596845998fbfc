#pragma once

#include "engine/engine.h"

namespace Orvane::GoogleSheet {

/// One sheet of a spreadsheet that is published as a web application, as JSON text.
class FetchGoogleSheetJson {
public:
    /// Sets `json` to the answer's body once the download has ended; to empty text when it fails or when either name
    /// is empty. Run it as `co_await FetchGoogleSheetJson::DownloadData(id, "Prod", json);`.
    static Routine DownloadData(std::string deploymentId, std::string sheetName, std::string& json);

    static std::string Address(std::string_view deploymentId, std::string_view sheetName);
};

} // namespace Orvane::GoogleSheet
