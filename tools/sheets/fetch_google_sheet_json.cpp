#include "tools/sheets/fetch_google_sheet_json.h"

#include "platform/network/http.h"
#include "tools/sheets/downloader.h"

namespace Orvane::GoogleSheet {

std::string FetchGoogleSheetJson::Address(std::string_view deploymentId, std::string_view sheetName) {
    return fmt::format("{0}/macros/s/{1}/exec?sheetName={2}", ServiceAddress(WEB_APP_SETTING),
                       EscapeForAddress(deploymentId), EscapeForAddress(sheetName));
}

Routine FetchGoogleSheetJson::DownloadData(std::string deploymentId, std::string sheetName, std::string& json) {
    json.clear();
    if (deploymentId.empty()) {
        Log::Error("[FetchGoogleSheetJson] : deployment id is empty string");
        co_return;
    }
    if (sheetName.empty()) {
        Log::Error("[FetchGoogleSheetJson] : sheetName is empty string");
        co_return;
    }
    const Platform::HttpRequest request{
        .Url = Address(deploymentId, sheetName), .Timeout = Downloader::TIMEOUT, .MaxBytes = Downloader::MAX_BYTES};
    Platform::HttpResponse response;
    co_await Platform::Http::Download(request, response);
    json = std::move(response.Body);
}

} // namespace Orvane::GoogleSheet
