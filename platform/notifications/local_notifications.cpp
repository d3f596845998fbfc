/*
 * Keeps the scheduled notifications in memory and mirrors them to a JSON file when a path is
 * given. The constructor loads that file before it hooks ShowDue to the frame event, which then
 * takes what has come due out of the list and passes it to the banner in use. Scheduling,
 * cancelling and showing change the list first and then call Keep, which hands over the whole list
 * to be written again.
 */
#include "platform/notifications/local_notifications.h"

#include <nlohmann/json.hpp>

namespace Platform {
namespace {

using Json = nlohmann::json;

/// Beyond these, an id would overflow as ids are handed out, and a time as it is turned into the clock's units.
constexpr int LARGEST_ID = 1 << 30;
// 2^32 seconds is about 4.3e18 nanoseconds, under the 9.2e18 that a signed 64-bit count can hold.
constexpr std::int64_t LATEST_DUE = std::int64_t{1} << 32;

/// What was written is never out of these bounds.
struct OutOfBounds : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Compares in 64 bits before narrowing: an id of 4294967297 is refused, where a bare cast to int
// would make it 1. A missing key throws the JSON library's own exception instead, which Load
// catches separately.
template <class Number>
Number Within(const Json& json, const char* key, Number first, Number last) {
    const Json& value = json.at(key);
    if (!value.is_number_integer() || value.get<std::int64_t>() < first || value.get<std::int64_t>() > last) {
        throw OutOfBounds(key);
    }
    return static_cast<Number>(value.get<std::int64_t>());
}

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

// Title and body must be there, or at() throws and Load refuses the whole file; the subtitle and
// icons may be missing and then read as empty.
PendingNotification FromJson(const Json& json) {
    return {.Id = Within(json, "id", 1, LARGEST_ID),
            .Content = {.Title = json.at("title").get<std::string>(),
                        .Subtitle = json.value("subtitle", ""),
                        .Body = json.at("body").get<std::string>(),
                        .SmallIcon = json.value("small_icon", ""),
                        .LargeIcon = json.value("large_icon", "")},
            .Due = WallTime(std::chrono::seconds(Within(json, "due", -LATEST_DUE, LATEST_DUE)))};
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

// Ids start at 1, the least that FromJson accepts. A delay of zero or less comes due at the next
// ShowDue.
int LocalNotifications::Schedule(const NotificationContent& content, std::chrono::seconds delay) {
    const int id = ++m_LastId;
    m_Pending.push_back({.Id = id, .Content = content, .Due = Clock::Wall() + delay});
    Keep();
    return id;
}

void LocalNotifications::Load() {
    if (m_File.empty()) {
        return;
    }
    std::string reason;
    try {
        const std::optional<std::string> text = Files::Current().Read(m_File);
        if (!text) {
            return;
        }
        for (const Json& entry : Json::parse(*text)) {
            PendingNotification pending = FromJson(entry);
            // Counts entries that are dropped as past as well: after ids 3 (past) and 2 (pending),
            // the next is 4, not 3.
            m_LastId = std::max(m_LastId, pending.Id);
            if (pending.Due > Clock::Wall()) {
                m_Pending.push_back(std::move(pending));
            }
        }
        return;
    } catch (const FileError& error) {
        reason = error.what();
    } catch (const Json::exception&) {
        // The parser's message quotes the text.
        reason = "not a list of notifications";
    } catch (const OutOfBounds& error) {
        reason = fmt::format("a notification's {0} is out of bounds", error.what());
    }
    // One bad entry discards those read before it too, so the list is never half of a file.
    m_Pending.clear();
    m_Damaged = !SetAsideUnreadable("<Notifications>", m_File, reason);
}

void LocalNotifications::Keep() {
    if (m_File.empty()) {
        return;
    }
    if (m_Damaged) {
        // Written over only once it is out of the way.
        try {
            // A failure here leaves m_Damaged set, so the next Keep tries again; the list in
            // memory stays as it is.
            Files::Current().SetAside(m_File);
            m_Damaged = false;
        } catch (const FileError& error) {
            Log::Error("<Notifications> The pending notifications were not kept: {0}", error.what());
            return;
        }
    }
    // An empty list is thus written as [], not as null.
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
    // By now the due ones are in a list of their own, so a handler may schedule or cancel without
    // disturbing the loop below.
    Keep();
    for (const PendingNotification& shown : due) {
        NotificationBanner::Current().Show(shown.Content, Bind(this, [this, content = shown.Content] {
                                               OnLocalNotificationOpened.Raise(
                                                   {.ActionId = "", .IsForeground = true, .Content = content});
                                           }));
    }
}

} // namespace Platform
