#include "tools/sheets/downloader.h"

#include "platform/platform.h"

namespace Orvane::GoogleSheet {
namespace {

/// What LAST_DATA_KEY holds.
struct KeptDownload {
    std::string Document;
    std::string Format;
    std::string Text;
    RECORD_FIELDS(Document, Format, Text)
};

std::optional<std::string> KeptText(std::string_view document, std::string_view format) {
    const std::string kept = Platform::Preferences::Current().GetString(Downloader::LAST_DATA_KEY);
    try {
        const auto download = Json::Read<KeptDownload>(kept);
        if (download.Document == document && download.Format == format) {
            return download.Text;
        }
    } catch (const JsonError&) {
        // Kept by an older version, which did not say where it came from.
    }
    return std::nullopt;
}

void Keep(std::string document, std::string format, std::string text) {
    Platform::Preferences& preferences = Platform::Preferences::Current();
    preferences.Set(Downloader::LAST_DATA_KEY,
                    Json::Write(KeptDownload{std::move(document), std::move(format), std::move(text)}));
    preferences.Flush();
}

} // namespace

std::string ServiceAddress(std::string_view setting) {
    std::string address = Platform::Settings::Current().Get(setting);
    while (address.ends_with('/')) {
        address.pop_back();
    }
    return address.empty() || address.find("://") != address.npos ? address : "https://" + address;
}

std::string EscapeForAddress(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        if (std::isalnum(static_cast<unsigned char>(c)) || std::string_view("-._~").find(c) != std::string_view::npos) {
            escaped += c;
        } else {
            escaped += fmt::format("%{0:02X}", static_cast<unsigned char>(c));
        }
    }
    return escaped;
}

std::string Downloader::ExportAddress(std::string_view googleSheetDocID, std::string_view format) {
    return fmt::format("{0}/spreadsheets/d/{1}/export?format={2}", ServiceAddress(EXPORT_SETTING),
                       EscapeForAddress(googleSheetDocID), EscapeForAddress(format));
}

Routine Downloader::DownloadData(std::string googleSheetDocID, std::string format, Completed onCompleted) {
    const Platform::HttpRequest request{
        .Url = ExportAddress(googleSheetDocID, format), .Timeout = TIMEOUT, .MaxBytes = MAX_BYTES};
    co_await RealSeconds(START_DELAY);
    Log::Info("Starting Download...");
    Platform::HttpResponse response;
    co_await Platform::Http::Download(request, response);

    std::optional<std::string> data;
    if (response.Ok()) {
        data = response.Body;
        Keep(std::move(googleSheetDocID), std::move(format), std::move(response.Body));
    } else {
        Log::Error("...Download Error: {0}", response.Error);
        // Only when no server answered; an answer that was a refusal means the kept text may be wrong too.
        if (response.Status == 0) {
            data = KeptText(googleSheetDocID, format);
        }
        if (data) {
            Log::Warning("Taking the text of the last download of this document");
        }
    }
    onCompleted(data);
}

} // namespace Orvane::GoogleSheet
