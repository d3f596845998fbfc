#include "flow/config/live_event_configs.h"

#include "flow/config/remote_config_controller.h"

using namespace std::chrono_literals;
using Orvane::Story::LocalizedText;

void LiveEventConfigs::Fields(Archive& archive) {
    AbstractConfig::Fields(archive);
    archive("BackgroundImageDownloadURL", BackgroundImageDownloadURL);
    archive("TopIconDownloadURL", TopIconDownloadURL);
    archive("BottomIconDownloadURL", BottomIconDownloadURL);
    archive("EventStartDate", EventStartDate);
    archive("EventFinishDate", EventFinishDate);
    archive("PowerUpRewards", PowerUpRewards);
    archive("LocalizedEventTitles", LocalizedEventTitles);
    archive("LocalizedExcerpts", LocalizedExcerpts);
}

void LiveEventConfigs::HandleRemoteUpdate() {
    TakeRemoteUpdate(RemoteConfigController::Instance()->LiveEventConfig());
}

std::optional<LocalTime> LiveEventConfigs::ParseDate(const std::string& text) const {
    const std::optional<LocalTime> date = ParseLocalTime(text);
    if (!date && m_ReportedDates.insert(text).second) {
        LogError(fmt::format("Not a date: \"{0}\"", text));
    }
    return date;
}

std::optional<std::chrono::seconds> LiveEventConfigs::TimeLeft() const {
    const std::optional<LocalTime> start = EventStartDateTime();
    const std::optional<LocalTime> finish = EventFinishDateTime();
    const LocalTime now = LocalNow();
    if (!start || !finish || now < *start || now > *finish) {
        return std::nullopt;
    }
    return *finish - now;
}

bool LiveEventConfigs::IsRunning() const {
    return TimeLeft().has_value();
}
