#include "tools/sheets/sheet_import.h"

#include "platform/storage/settings.h"

namespace Orvane::Sheets {

std::string SheetInfo::DocumentID() const {
    const std::string set = Platform::Settings::Current().Get(DocumentSetting);
    return set.empty() ? std::string(DefaultDocument) : set;
}

DownloaderRef BeginDownload(const SheetInfo& sheet, GoogleSheet::Downloader::Completed completed) {
    auto& downloader = Scenes::Active().Child(std::string(sheet.DownloaderName)).Add<GoogleSheet::Downloader>();
    downloader.Begin(sheet.DocumentID(), std::string(sheet.Format), std::move(completed));
    return downloader;
}

bool HasArrived(const std::optional<std::string>& data) {
    if (!data || data->empty()) {
        Log::Error(DOWNLOAD_FAILED);
        return false;
    }
    return true;
}

bool Process(const SheetInfo& sheet, DownloaderRef& downloader, const std::function<void()>& import) {
    bool read = false;
    try {
        import();
        Log::Info(sheet.Messages.NoIssues);
        read = true;
    } catch (const std::exception& error) {
        Log::Error("{0}{1}", sheet.Messages.Problem, error.what());
    }
    if (downloader) {
        downloader->Owner().DestroyNow();
    }
    return read;
}

} // namespace Orvane::Sheets
