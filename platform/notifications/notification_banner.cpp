/*
 * Shows notifications on the desktop through libnotify, or writes title and body to the log when
 * the session bus or the library cannot be reached, which the constructor finds out once. Each
 * notification handed to the desktop has a record whose address GLib holds as callback data.
 * Listen runs GLib's waiting callbacks on each frame and afterwards frees the records marked
 * closed.
 */
#include "platform/notifications/notification_banner.h"

#include <libnotify/notify.h>

namespace Platform {
namespace {

// The desktop's key for a click on the notification itself rather than on a button.
constexpr const char* OPEN_ACTION = "default";

/// GLib would otherwise start a bus of its own, or wait on one that is not there.
bool HasSessionBus() {
    if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); address && *address) {
        return true;
    }
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::error_code unknown;
    return runtime && *runtime && std::filesystem::exists(Path(runtime) / "bus", unknown);
}

void LogShown(const NotificationContent& content) {
    Log::Info("<Notifications> {0}: {1}", content.Title, content.Body);
}

} // namespace

// NOLINTNEXTLINE(performance-unnecessary-value-param): the interface gives it by value, for a banner to keep
void NotificationBanner::Show(const NotificationContent& content, Action) {
    LogShown(content);
}

// Lives behind a unique_ptr so that its address stays the same when m_Shown grows. Holds one
// reference to Notification, given back with g_object_unref.
struct DesktopBanner::Shown {
    NotifyNotification* Notification = nullptr;
    Action Opened;
    bool Closed = false;
};

DesktopBanner::DesktopBanner(Path icons) : m_Icons(std::move(icons)) {
    if (!HasSessionBus()) {
        Log::Info("<Notifications> There is no session bus, so notifications go to the log");
        return;
    }
    m_Connected = notify_init(Application::ProductName().c_str());
    if (!m_Connected) {
        Log::Warning("<Notifications> The desktop's notifications cannot be reached, so they go to the log");
        return;
    }
    Application::OnFrame.Add(this, &DesktopBanner::Listen);
}

DesktopBanner::~DesktopBanner() {
    for (const std::unique_ptr<Shown>& shown : m_Shown) {
        // Disconnected before the record goes, or a late "closed" signal would write to freed
        // memory.
        g_signal_handlers_disconnect_by_data(shown->Notification, shown.get());
        g_object_unref(shown->Notification);
    }
    if (m_Connected) {
        notify_uninit();
    }
}

void DesktopBanner::Show(const NotificationContent& content, Action opened) {
    if (!m_Connected) {
        NotificationBanner::Show(content, std::move(opened));
        return;
    }
    const Path icon = m_Icons / (content.SmallIcon + ".svg");
    std::error_code unknown;
    const std::string iconName = std::filesystem::exists(icon, unknown) ? icon.string() : "";
    // libnotify takes a summary and one body, so the subtitle becomes the body's first line.
    const std::string body = content.Subtitle.empty() ? content.Body : content.Subtitle + "\n" + content.Body;
    auto& shown = *m_Shown.emplace_back(std::make_unique<Shown>());
    shown.Notification = notify_notification_new(content.Title.c_str(), body.c_str(), iconName.c_str());
    shown.Opened = std::move(opened);
    const auto onOpened = [](NotifyNotification*, char*, gpointer data) {
        if (const Action& opened = static_cast<Shown*>(data)->Opened) {
            opened();
        }
    };
    notify_notification_add_action(shown.Notification, OPEN_ACTION, "Open", onOpened, &shown, nullptr);
    const auto onClosed = [](NotifyNotification*, gpointer data) { static_cast<Shown*>(data)->Closed = true; };
    // The plus turns the lambda into a plain function pointer, which G_CALLBACK can cast.
    g_signal_connect(shown.Notification, "closed", G_CALLBACK(+onClosed), &shown);

    GError* error = nullptr;
    if (!notify_notification_show(shown.Notification, &error)) {
        Log::Warning("<Notifications> The desktop did not show it: {0}", error ? error->message : "no reason given");
        g_clear_error(&error);
        // No "closed" signal is to be expected for one that was not shown, so it is marked here
        // for the next Listen to free.
        shown.Closed = true;
        LogShown(content);
    }
}

/// The desktop answers through GLib's loop, which only turns when asked to.
void DesktopBanner::Listen() {
    // False means do not wait: the loop ends as soon as nothing is ready.
    while (g_main_context_iteration(nullptr, false)) {
    }
    std::erase_if(m_Shown, [](const std::unique_ptr<Shown>& shown) {
        if (!shown->Closed) {
            return false;
        }
        g_signal_handlers_disconnect_by_data(shown->Notification, shown.get());
        g_object_unref(shown->Notification);
        return true;
    });
}

} // namespace Platform
