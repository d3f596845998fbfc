#pragma once
// Downloads of the spreadsheets that content is made from. The services' addresses are settings of the tools
// ("sheets_export", "sheets_web_app"); with none, nothing is downloaded. A download is bounded in time and in bytes.

#include "engine/engine.h"

namespace Orvane::GoogleSheet {

inline constexpr std::string_view EXPORT_SETTING = "sheets_export";
inline constexpr std::string_view WEB_APP_SETTING = "sheets_web_app";

/// The setting's address, given https when it names a host alone; empty when it is not set.
std::string ServiceAddress(std::string_view setting);

/// Downloads the export of one document. A failed connection gives the text that the last download of that same
/// document and format gave, when it is kept; any other failure gives none.
class Downloader : public Component {
public:
    /// One key for every document, holding the last good download and what it came from.
    static constexpr std::string_view LAST_DATA_KEY = "LastDataDownloaded";
    static constexpr float START_DELAY = 1;
    static constexpr double TIMEOUT = 60;
    static constexpr std::size_t MAX_BYTES = 8 << 20;

    using Completed = std::function<void(const std::optional<std::string>& data)>;

    void Begin(std::string googleSheetDocID, std::string format, Completed onCompleted) {
        StartRoutine(DownloadData(std::move(googleSheetDocID), std::move(format), std::move(onCompleted)));
    }

    /// Calls `onCompleted` once, when the download has ended, unless whoever runs it is gone by then.
    static Routine DownloadData(std::string googleSheetDocID, std::string format, Completed onCompleted);

    static std::string ExportAddress(std::string_view googleSheetDocID, std::string_view format);
};

/// Percent-encodes all but letters, digits and "-._~".
std::string EscapeForAddress(std::string_view text);

} // namespace Orvane::GoogleSheet
