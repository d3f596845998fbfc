#pragma once
// Reminders that bring the player back. At every start the ones scheduled before are cancelled and the configured set
// is scheduled afresh from this start, in the player's language or else in English, once the system allows it. A
// reminder that the player opens is reported to analytics with its text's id.

#include "framework/core/scene_singleton.h"
#include "platform/notifications/local_notifications.h"

namespace Orvane::Services {

struct LocalizedNotifications;
struct NotificationData;

class LocalNotification : public SceneSingleton<LocalNotification> {
public:
    static constexpr const char* PERMISSION = "android.permission.POST_NOTIFICATIONS";
    static constexpr const char* ICON = "ic_stat_orvane";
    /// The first system that asks for the permission.
    static constexpr int PERMISSION_API_LEVEL = 33;
    static constexpr float PERMISSION_WAIT = 2;
    static constexpr float SCHEDULE_DELAY = 5;

    /// Set when the component is placed; without texts nothing is scheduled.
    const Services::LocalizedNotifications* LocalizedNotifications = nullptr;

    /// The body of a reminder that the player opened.
    static inline Event<const std::string&> GameOpened;

private:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void CancelPending();
    Routine AskPermission();
    Routine ScheduleLater();
    void ScheduleNotifications();
    void Schedule(const NotificationData& data, const std::string& language);
    void OnLocalNotificationOpened(const Platform::DeliveredNotification& delivered);

    void Log(std::string_view message) const;
};

/// Places the component with the shipped texts.
LocalNotification& BuildLocalNotification(Object& parent);

} // namespace Orvane::Services
