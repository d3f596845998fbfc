#pragma once
// Notifications that the device shows at a time set in advance. Each scheduled one has an id until it is shown or
// cancelled. One whose time comes while the game runs is shown on the banner; one whose time passed while it did not
// is dropped, since the player has come back by then. The stand-in keeps its list for the run; the desktop's keeps it
// in a file, and sets aside one that it cannot read.

#include "platform/notifications/notification_banner.h"

namespace Platform {

struct PendingNotification {
    int Id = 0;
    NotificationContent Content;
    WallTime Due;
};

/// What the system tells of a notification that the player opened.
struct DeliveredNotification {
    std::string ActionId;
    bool IsForeground = false;
    NotificationContent Content;
};

class LocalNotifications : public Service<LocalNotifications> {
public:
    /// Without a file, nothing outlives the run.
    explicit LocalNotifications(Path file = {});

    virtual void Initialize();
    virtual std::vector<PendingNotification> Pending() const;
    /// An id that is not pending is ignored.
    virtual void CancelLocalNotification(int id);
    /// Gives the new notification's id.
    virtual int Schedule(const NotificationContent& content, std::chrono::seconds delay);

    /// On the main thread.
    Event<const DeliveredNotification&> OnLocalNotificationOpened;

private:
    void Load();
    void Keep();
    void ShowDue();

    Path m_File;
    std::vector<PendingNotification> m_Pending;
    int m_LastId = 0;
    /// The file could not be read, nor set aside.
    bool m_Damaged = false;
};

} // namespace Platform
