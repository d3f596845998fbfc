/*
 * Names the archive fields of the reminder schedule, takes its remote updates and looks up
 * reminder texts. Find goes from an id to a text, and FindByText goes back from wording in any
 * language to the text that holds it. Both scan from the front, so the first match wins, and
 * return pointers into the table's own vector, which stay good only while that vector is
 * unchanged.
 */
#include "services/notifications/notification_data.h"

#include "flow/config/remote_config_controller.h"

namespace Orvane::Services {

void NotificationData::Fields(Archive& archive) {
    archive("_TitleID", TitleID);
    archive("_BodyID", BodyID);
    archive("_SubtitleID", SubtitleID);
    archive("_Time", Time);
    archive("_NotificationsHourMax", NotificationsHourMax);
    archive("_NotificationsHourMin", NotificationsHourMin);
    archive("_NotificationsSound", NotificationsSound);
}

void LocalNotificationConfigs::Fields(Archive& archive) {
    // The base class archives its own fields first, ahead of the list.
    AbstractConfig::Fields(archive);
    archive("_NotificationsData", NotificationsData);
}

void LocalNotificationConfigs::HandleRemoteUpdate() {
    TakeRemoteUpdate(RemoteConfigController::Instance()->NotificationsDataConfig());
}

const NotificationText* LocalizedNotifications::Find(std::string_view id) const {
    const auto found = std::ranges::find(LocalizedNotificationData, id,
                                         [](const auto& data) -> const std::string& { return data.Text.ID; });
    return found == LocalizedNotificationData.end() ? nullptr : &found->Text;
}

const NotificationText* LocalizedNotifications::FindByText(std::string_view text) const {
    for (const Services::LocalizedNotificationData& data : LocalizedNotificationData) {
        const std::vector<LocalizedNotification>& texts = data.Text.LocalizedNotifications;
        if (std::ranges::find(texts, text, &LocalizedNotification::Text) != texts.end()) {
            return &data.Text;
        }
    }
    return nullptr;
}

} // namespace Orvane::Services
