/*
 * Finds power-up counts by type, adding a record where there is none, and merges and prints them.
 * Merge looks types up in a map built once, while GetPowerUpIndex searches the list.
 */
#include "flow/save/power_ups_save_data.h"

namespace Orvane::Save {

int PowerUpsSaveData::GetPowerUpIndex(PowerUpType type) {
    const auto found = std::ranges::find(PowerUpsData, type, &PowerUpData::PowerUpType);
    // Worked out before push_back, which can invalidate the iterator. For a missing type it is the
    // old size, say 3, where the new record lands.
    const int index = static_cast<int>(found - PowerUpsData.begin());
    if (found == PowerUpsData.end()) {
        PowerUpsData.push_back({.PowerUpType = type});
    }
    return index;
}

void PowerUpsSaveData::Merge(const PowerUpsSaveData& incoming) {
    // By type, as a stored list may hold any number of them.
    std::unordered_map<PowerUpType, std::size_t> places;
    for (std::size_t i = 0; i < PowerUpsData.size(); ++i) {
        places.emplace(PowerUpsData[i].PowerUpType, i);
    }
    for (const PowerUpData& powerUp : incoming.PowerUpsData) {
        const auto [place, added] = places.emplace(powerUp.PowerUpType, PowerUpsData.size());
        if (added) {
            PowerUpsData.push_back({.PowerUpType = powerUp.PowerUpType});
        }
        // Types that only this list holds keep their counts; when the incoming list repeats a
        // type, its last count wins.
        PowerUpsData[place->second].Inventory = powerUp.Inventory;
    }
}

std::string PowerUpsSaveData::ToString() const {
    std::string text;
    for (const PowerUpData& powerUp : PowerUpsData) {
        text += fmt::format("({0} + {1}),", ::ToString(powerUp.PowerUpType), powerUp.Inventory);
    }
    return text;
}

} // namespace Orvane::Save
