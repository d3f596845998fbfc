#pragma once
// What the game has registered with the game services, and what they hold for the player.

#include "engine/engine.h"

#include <map>

namespace Platform {

/// An achievement or a leaderboard. The game knows it by its name, and the services by its id.
struct ServiceItem {
    std::string Name;
    std::string Id;
    /// The picture on the services' page.
    std::string Icon;

    RECORD_FIELDS(Name, Id, Icon)
};

struct GameServicesSettings {
    static const GameServicesSettings& Get();

    /// Empty when there is none of that name.
    std::string AchievementId(std::string_view name) const;
    std::string LeaderboardId(std::string_view name) const;

    std::vector<ServiceItem> Achievements;
    std::vector<ServiceItem> Leaderboards;

    RECORD_FIELDS(Achievements, Leaderboards)
};

/// The best that was ever reported for each id: a percentage for an achievement, a score for a leaderboard.
using Profile = std::map<std::string, double>;

} // namespace Platform
