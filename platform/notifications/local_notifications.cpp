#include "platform/notifications/local_notifications.h"

#include <nlohmann/json.hpp>

namespace Platform {
namespace {

using Json = nlohmann::json;

std::int64_t ToSeconds(WallTime time) {
    return std::chrono::duration_cast<std::chrono::seconds>(time.time_since_epoch()).count();
}

Json ToJson(const PendingNotification& pending) {
    const NotificationContent& content = pending.Content;
    return {{"id", pending.Id},
            {"due", ToSeconds(pending.Due)},
            {"title", content.Title},
            {"subtitle", content.Subtitle},
            {"body", content.Body},
            {"small_icon", content.SmallIcon},
            {"large_icon", content.LargeIcon}};
}

PendingNotification FromJson(const Json& json) {
    return {.Id = json.at("id").get<int>(),
            .Content = {.Title = json.at("title").get<std::string>(),
                        .Subtitle = json.value("subtitle", ""),
                        .Body = json.at("body").get<std::string>(),
                        .SmallIcon = json.value("small_icon", ""),
                        .LargeIcon = json.value("large_icon", "")},
            .Due = WallTime(std::chrono::seconds(json.at("due").get<std::int64_t>()))};
}

} // namespace

LocalNotifications::LocalNotifications(Path file) : m_File(std::move(file)) {
    Load();
    Application::OnFrame.Add(this, &LocalNotifications::ShowDue);
}

void LocalNotifications::Initialize() {}

std::vector<PendingNotification> LocalNotifications::Pending() const {
    return m_Pending;
}

void LocalNotifications::CancelLocalNotification(int id) {
    if (std::erase_if(m_Pending, [id](const PendingNotification& pending) { return pending.Id == id; }) > 0) {
        Keep();
    }
}

int LocalNotifications::Schedule(const NotificationContent& content, std::chrono::seconds delay) {
    const int id = ++m_LastId;
    m_Pending.push_back({.Id = id, .Content = content, .Due = Clock::Wall() + delay});
    Keep();
    return id;
}

void LocalNotifications::Load() {
    const std::optional<std::string> text = m_File.empty() ? std::nullopt : Files::Current().Read(m_File);
    if (!text) {
        return;
    }
    try {
        for (const Json& entry : Json::parse(*text)) {
            PendingNotification pending = FromJson(entry);
            m_LastId = std::max(m_LastId, pending.Id);
            if (pending.Due > Clock::Wall()) {
                m_Pending.push_back(std::move(pending));
            }
        }
    } catch (const Json::exception& error) {
        m_Pending.clear();
        Log::Warning("<Notifications> {0} is unreadable and is started afresh: {1}", m_File.string(), error.what());
    }
}

void LocalNotifications::Keep() {
    if (m_File.empty()) {
        return;
    }
    Json list = Json::array();
    for (const PendingNotification& pending : m_Pending) {
        list.push_back(ToJson(pending));
    }
    Files::Current().Put({.File = m_File, .Bytes = list.dump(2)}, [](const std::string& error) {
        if (!error.empty()) {
            Log::Error("<Notifications> The pending notifications were not kept: {0}", error);
        }
    });
}

void LocalNotifications::ShowDue() {
    const WallTime now = Clock::Wall();
    std::vector<PendingNotification> due;
    std::erase_if(m_Pending, [&](PendingNotification& pending) {
        if (pending.Due > now) {
            return false;
        }
        due.push_back(std::move(pending));
        return true;
    });
    if (due.empty()) {
        return;
    }
    Keep();
    for (const PendingNotification& shown : due) {
        NotificationBanner::Current().Show(shown.Content, Bind(this, [this, content = shown.Content] {
                                               OnLocalNotificationOpened.Raise(
                                                   {.ActionId = "", .IsForeground = true, .Content = content});
                                           }));
    }
}

} // namespace Platform
