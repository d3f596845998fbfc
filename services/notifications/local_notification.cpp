/*
 * Asks for the notification permission, schedules the configured reminders and reports the ones
 * that are opened. Start initialises the platform service, cancels what is pending and starts
 * AskPermission; that leads through ScheduleLater to ScheduleNotifications, which hands each
 * configured entry to Schedule. Opened reminders take a separate path, through a handler that is
 * subscribed only while the component is enabled. Both paths use the same LocalizedNotifications
 * table, one to turn ids into wording and the other to turn wording back into an id.
 */
#include "services/notifications/local_notification.h"

#include "flow/data/persistent_data.h"
#include "framework/localization/localization_manager.h"
#include "framework/save/save_system.h"
#include "platform/device/permissions.h"
#include "platform/device/system_info.h"
#include "services/analytics/analytics_controller.h"
#include "services/notifications/notification_data.h"

namespace Orvane::Services {
namespace {

constexpr std::string_view PERMISSION_TAG = "[KV.NotificationsService] ";
constexpr std::string_view FALLBACK_LANGUAGE = "en";

Platform::LocalNotifications& Notifications() {
    return Platform::LocalNotifications::Current();
}

void LogPermission(std::string_view message) {
    Log::Info("{0}{1}", PERMISSION_TAG, message);
}

// Searches the whole list for the player's language before it tries English, so the order of the
// texts does not affect the choice. With texts in en, fr and de, "de" gives 2 and "it" gives 0.
// With neither language present there is no index. The result is a position rather than a text
// because Schedule applies it to the body as well.
std::optional<std::size_t> LanguageIndex(const NotificationText& text, std::string_view language) {
    for (const std::string_view wanted : {language, FALLBACK_LANGUAGE}) {
        const auto& texts = text.LocalizedNotifications;
        const auto found = std::ranges::find(texts, wanted, &LocalizedNotification::LanguageCode);
        if (found != texts.end()) {
            return found - texts.begin();
        }
    }
    return std::nullopt;
}

} // namespace

void LocalNotification::Start() {
    Notifications().Initialize();
    // Without this, the reminders of an earlier run would stay beside the new set. It comes before
    // the permission is asked for, so they are dropped even when the permission is then refused.
    CancelPending();
    StartRoutine(AskPermission());
}

void LocalNotification::OnEnable() {
    Notifications().OnLocalNotificationOpened.Add(this, &LocalNotification::OnLocalNotificationOpened);
}

void LocalNotification::OnDisable() {
    Notifications().OnLocalNotificationOpened.Remove(this, &LocalNotification::OnLocalNotificationOpened);
}

void LocalNotification::CancelPending() {
    for (const Platform::PendingNotification& pending : Notifications().Pending()) {
        Log("Canceling local notification " + pending.Content.Body);
        Notifications().CancelLocalNotification(pending.Id);
    }
}

Routine LocalNotification::AskPermission() {
    const int apiLevel = Platform::SystemInfo::Current().ApiLevel;
    LogPermission(fmt::format("sdk {0}", apiLevel));
    // Below PERMISSION_API_LEVEL there is nothing to ask for at run time, so this value stands and
    // scheduling goes ahead.
    bool granted = true;
    if (apiLevel >= PERMISSION_API_LEVEL) {
        Platform::Permissions& permissions = Platform::Permissions::Current();
        if (!permissions.IsGranted(PERMISSION)) {
            LogPermission("asking for permission");
            permissions.Request(PERMISSION);
        }
        LogPermission("waiting for the answer");
        float waited = 0;
        // The answer is polled once a frame. A refusal cannot be told from an answer still to
        // come, so it takes the full PERMISSION_WAIT of 2 seconds. A permission that was already
        // granted skips the loop without waiting a frame.
        while (!permissions.IsGranted(PERMISSION) && waited <= PERMISSION_WAIT) {
            co_await NextFrame();
            waited += Clock::Delta();
        }
        LogPermission("done waiting");
        // Read again after the loop, which may have ended by running out of time as well as by a
        // grant.
        granted = permissions.IsGranted(PERMISSION);
        LogPermission(fmt::format("has permission: {0}", granted ? "True" : "False"));
    }
    if (granted) {
        LogPermission("scheduling notifications");
        StartRoutine(ScheduleLater());
    }
}

Routine LocalNotification::ScheduleLater() {
    co_await RealSeconds(SCHEDULE_DELAY);
    ScheduleNotifications();
}

void LocalNotification::ScheduleNotifications() {
    const LocalNotificationConfigs* configs = PersistentData::LocalNotificationConfigs();
    // Either the schedule or the texts may be absent. Schedule dereferences the texts without a
    // check of its own, so this test has to come first.
    if (!configs || !LocalizedNotifications) {
        return;
    }
    const std::string& language = PorthavenGames::Localization::LocalizationManager::Language();
    for (const NotificationData& data : configs->NotificationsData) {
        Schedule(data, language);
    }
}

void LocalNotification::Schedule(const NotificationData& data, const std::string& language) {
    const NotificationText* titles = LocalizedNotifications->Find(data.TitleID);
    const NotificationText* bodies = LocalizedNotifications->Find(data.BodyID);
    // The language is chosen from the title's texts alone, and the body is taken at the same
    // position. This relies on every text listing its languages in the same order; otherwise title
    // and body would differ in language.
    const std::optional<std::size_t> index = titles ? LanguageIndex(*titles, language) : std::nullopt;
    // A missing title leaves the index empty, so this one test covers both lookups. The size check
    // is for a body with fewer languages than the title: index 2 needs at least three texts. One
    // bad entry is skipped and the others are still scheduled.
    if (!bodies || !index || *index >= bodies->LocalizedNotifications.size()) {
        // The ids may come from the remote configuration.
        Log::Warning("<{0}>: No text for {1} and {2}; that reminder is left out", TypeName(typeid(*this)),
                     Log::Short(data.TitleID), Log::Short(data.BodyID));
        return;
    }
    const std::string& title = titles->LocalizedNotifications[*index].Text;
    const std::string& body = bodies->LocalizedNotifications[*index].Text;
    Log(fmt::format("title {0}\nsubtitle \nbody {1}\ntime {2}", title, body, data.Time));
    Log(fmt::format("Scheduling local notification: Title: {0}, Subtitle: , Body: {1}", title, body));
    const Platform::NotificationContent content{.Title = title, .Body = body, .SmallIcon = ICON, .LargeIcon = ICON};
    Notifications().Schedule(content, std::chrono::hours(data.Time));
}

void LocalNotification::OnLocalNotificationOpened(const Platform::DeliveredNotification& delivered) {
    if (!delivered.ActionId.empty()) {
        Log("Action ID: " + delivered.ActionId);
    }
    Log(fmt::format("Is app in foreground: {0}", delivered.IsForeground ? "True" : "False"));
    // Raised before the analytics lookup, so listeners hear of the reminder even when its text is
    // not found or there is no analytics controller.
    GameOpened.Raise(delivered.Content.Body);
    // The id is recovered by searching for the title as it was shown, in any language, so a change
    // of language since scheduling does no harm. If the wording has changed since, nothing is
    // found and the id is reported as empty.
    const NotificationText* text =
        LocalizedNotifications ? LocalizedNotifications->FindByText(delivered.Content.Title) : nullptr;
    if (AnalyticsController::Instance) {
        AnalyticsController::Instance->LogNotificatiionClicked(text ? text->ID : "", delivered.Content.Title);
    }
}

void LocalNotification::Log(std::string_view message) const {
    Log::Info("<{0}>: {1}", TypeName(typeid(*this)), message);
}

LocalNotification& BuildLocalNotification(Object& parent) {
    LocalNotification& notifications = parent.Child("Local Notifications").Add<LocalNotification>();
    // Assigned after the component is added; both users of the table check it for null first.
    notifications.LocalizedNotifications =
        SaveSystem::LoadResource<LocalizedNotifications>(LocalizedNotifications::RESOURCE);
    return notifications;
}

} // namespace Orvane::Services
