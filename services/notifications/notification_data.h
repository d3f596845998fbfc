#pragma once
// The reminders' schedule, which the remote configuration may tune, and their texts, which the notification sheet
// gives. Every title and body that the schedule names is a text of the sheet, whose languages are in the same order
// for every text.

#include "flow/config/abstract_config.h"
#include "story/model/localized_text.h"

namespace Orvane::Services {

struct NotificationData {
    std::string TitleID;
    std::string BodyID;
    /// Not sent: no reminder has a subtitle.
    std::string SubtitleID;
    /// Hours after the start of the run.
    int Time = 0;
    // Kept for the remote configuration's sake; the schedule does not read them.
    int NotificationsHourMax = 0;
    int NotificationsHourMin = 0;
    bool NotificationsSound = false;

    void Fields(Archive& archive);
};

class LocalNotificationConfigs : public AbstractConfig {
public:
    std::vector<NotificationData> NotificationsData;

    void Fields(Archive& archive) override;

private:
    void HandleRemoteUpdate() override;
};

using LocalizedNotification = Story::LocalizedText;

struct NotificationText {
    std::string ID;
    /// One for each language, in the sheet's order.
    std::vector<LocalizedNotification> LocalizedNotifications;

    RECORD_FIELDS(ID, LocalizedNotifications)
};

struct LocalizedNotificationData {
    NotificationText Text;

    RECORD_FIELDS(Text)
};

struct LocalizedNotifications {
    static constexpr std::string_view RESOURCE = "Scriptable Objects/Localized Notifications";

    std::vector<Services::LocalizedNotificationData> LocalizedNotificationData;

    RECORD_FIELDS(LocalizedNotificationData)

    /// None when no text has the id.
    const NotificationText* Find(std::string_view id) const;
    /// The first text that has `text` in any language; none when there is no such text.
    const NotificationText* FindByText(std::string_view text) const;
};

} // namespace Orvane::Services
