#pragma once
// Makes the reminders' texts anew from their sheet, tab-separated:
//
//     ID             en                       ...     the header: a label, then a language code a column
//     day_1_title    The lamps are waiting    ...     a text: its id, then the text in each language
//
// Every text has every language of the header, in its order.

#include "services/notifications/notification_data.h"
#include "tools/sheets/sheet_import.h"

namespace Orvane::Services {

class LocalizedNotificationParser : public Sheets::SheetParser<LocalizedNotificationParser> {
public:
    static const Sheets::SheetInfo SHEET;

    static inline Services::LocalizedNotifications* Data = nullptr;

    static void DownloadNotifications();
    /// Makes the texts of `Data` anew; a fault is logged and leaves them as they were.
    static bool ProcessData(std::string_view data);
    static std::vector<std::string> SplitText(std::string_view text) { return Sheets::SplitCells(text, '\t'); }

    /// The texts that the sheet gives. Throws SheetError.
    static std::vector<LocalizedNotificationData> Read(std::string_view data);
};

} // namespace Orvane::Services
