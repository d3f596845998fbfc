#pragma once
// Where a notification appears when its time comes. By itself it writes a line to the log; the desktop's form shows
// it on the desktop's notification service, and falls back to the log when there is none.

#include "platform/service.h"
#include "platform/storage/files.h"

namespace Platform {

struct NotificationContent {
    std::string Title;
    /// Empty for none.
    std::string Subtitle;
    std::string Body;
    std::string SmallIcon;
    std::string LargeIcon;
};

class NotificationBanner : public Service<NotificationBanner> {
public:
    /// `opened` runs on the main thread when the player opens it, which may be never.
    virtual void Show(const NotificationContent& content, Action opened);
};

/// Over the session bus. Without one, as when no desktop is logged in, it is the log's form.
class DesktopBanner : public NotificationBanner {
public:
    /// Icons are looked for as SVG pictures in this folder.
    explicit DesktopBanner(Path icons);
    ~DesktopBanner() override;

    void Show(const NotificationContent& content, Action opened) override;

    struct Shown;

private:
    void Listen();

    Path m_Icons;
    bool m_Connected = false;
    std::vector<std::unique_ptr<Shown>> m_Shown;
};

} // namespace Platform
