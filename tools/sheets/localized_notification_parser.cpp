#include "tools/sheets/localized_notification_parser.h"

#include "framework/save/save_system.h"

namespace Orvane::Services {
namespace {

using Sheets::SheetRow;

constexpr std::size_t FIRST_LANGUAGE = 1;

LocalizedNotifications& Asset() {
    return Sheets::Loaded(SaveSystem::LoadResource<LocalizedNotifications>(LocalizedNotifications::RESOURCE));
}

} // namespace

const Sheets::SheetInfo LocalizedNotificationParser::SHEET{
    .File = "notifications.tsv",
    .Format = "tsv",
    .Separator = '\t',
    .DocumentSetting = "sheet_notifications",
    .DownloaderName = "TSV Downloader",
    .Messages = {"Problem with Notification Sheet : ", "Notifications Sheet is empty or cannot be split properly.\n",
                 "No Issues found in Notification Sheet."}};

void LocalizedNotificationParser::DownloadNotifications() {
    Data = &Asset();
    StartDownload();
}

bool LocalizedNotificationParser::ProcessData(std::string_view data) {
    return Process([data] {
        LocalizedNotifications& asset = Data ? *Data : Asset();
        const auto logCount = [&asset] {
            Log::Info("Data.LocalizedNotificationData.Count {0}", asset.LocalizedNotificationData.size());
        };
        try {
            asset.LocalizedNotificationData = Read(data);
        } catch (const Sheets::SheetError&) {
            logCount();
            throw;
        }
        logCount();
    });
}

std::vector<LocalizedNotificationData> LocalizedNotificationParser::Read(std::string_view data) {
    const std::vector<SheetRow> rows = SHEET.Rows(data);
    const SheetRow& header = rows.front();
    header.Require(FIRST_LANGUAGE + 1, "a label, then a language code for each column");
    for (std::size_t column = FIRST_LANGUAGE; column < header.Size(); ++column) {
        if (header[column].empty()) {
            header.Fail(fmt::format("column {0} names no language", column + 1));
        }
    }
    std::vector<LocalizedNotificationData> read;
    for (const SheetRow& row : rows | std::views::drop(1)) {
        if (row.IsBlank()) {
            continue;
        }
        if (row[0].empty()) {
            row.Fail("a text has no id");
        }
        // A reminder takes the first text of its id, so a second would never be sent.
        if (std::ranges::find(read, row[0], [](const LocalizedNotificationData& data) { return data.Text.ID; }) !=
            read.end()) {
            row.Fail(fmt::format("the id {0} is taken by an earlier text", row[0]));
        }
        if (row.Size() != header.Size()) {
            row.Fail(fmt::format("the header has {0} languages, and this text {1}", header.Size() - FIRST_LANGUAGE,
                                 row.Size() - std::min(row.Size(), FIRST_LANGUAGE)));
        }
        NotificationText& text = read.emplace_back().Text;
        text.ID = row[0];
        for (std::size_t column = FIRST_LANGUAGE; column < header.Size(); ++column) {
            text.LocalizedNotifications.push_back({header[column], row[column]});
        }
    }
    Sheets::RequireAny(!read.empty(), SHEET.File, "text");
    return read;
}

} // namespace Orvane::Services
