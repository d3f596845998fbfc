/*
 * Finds the service ids behind the names that the game uses, in settings loaded as a resource.
 */
#include "platform/game_services/profile.h"

namespace Platform {
namespace {

std::string IdOf(const std::vector<ServiceItem>& items, std::string_view name) {
    const auto found = std::ranges::find(items, name, &ServiceItem::Name);
    return found == items.end() ? std::string() : found->Id;
}

} // namespace

const GameServicesSettings& GameServicesSettings::Get() {
    // Stands in when the resource is not there, so look-ups give empty ids. It is static because a
    // reference to it is returned.
    static const GameServicesSettings NONE;
    const GameServicesSettings* settings = Resources::Load<GameServicesSettings>("Game Services Settings");
    return settings ? *settings : NONE;
}

std::string GameServicesSettings::AchievementId(std::string_view name) const {
    return IdOf(Achievements, name);
}

std::string GameServicesSettings::LeaderboardId(std::string_view name) const {
    return IdOf(Leaderboards, name);
}

} // namespace Platform
