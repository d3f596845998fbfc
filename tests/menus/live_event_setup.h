#pragma once
// A live event for the menus' tests: it began an hour ago and ends tomorrow, by whatever clock the test keeps.

#include "flow/config/live_event_configs.h"
#include "flow/data/persistent_data.h"
#include "flow/save/player_save.h"
#include "framework/core/local_time.h"

#include <chrono>

namespace LiveEventSetup {

inline constexpr std::string_view TITLE = "Lantern Walk";

inline Orvane::Save::LiveEventSaveData& Record() {
    return PlayerSave::Instance()->LiveEventSaveData();
}

/// With `found` of its excerpts already in the player's record.
inline void Announce(int excerpts, int found = 0, std::chrono::seconds left = std::chrono::hours(24)) {
    LiveEventConfigs& config = *PersistentData::LiveEventConfigs();
    config.LocalizedEventTitles = {{"en", std::string(TITLE)}};
    config.LocalizedExcerpts.clear();
    for (int i = 0; i < excerpts; ++i) {
        config.LocalizedExcerpts.push_back({{{"en", fmt::format("line {0}", i)}}});
    }
    config.EventStartDate = FormatLocalTime(LocalNow() - std::chrono::hours(1));
    config.EventFinishDate = FormatLocalTime(LocalNow() + left);
    Record().Title = TITLE;
    Record().ExcerptsCollected.clear();
    for (int i = 0; i < found; ++i) {
        Record().ExcerptsCollected.push_back(i);
    }
}

} // namespace LiveEventSetup
