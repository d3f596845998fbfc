#include "flow/save/power_ups_save_data.h"

namespace Orvane::Save {

int PowerUpsSaveData::GetPowerUpIndex(PowerUpType type) {
    const auto found = std::ranges::find(PowerUpsData, type, &PowerUpData::PowerUpType);
    const int index = static_cast<int>(found - PowerUpsData.begin());
    if (found == PowerUpsData.end()) {
        PowerUpsData.push_back({.PowerUpType = type});
    }
    return index;
}

void PowerUpsSaveData::Merge(const PowerUpsSaveData& incoming) {
    for (const PowerUpData& powerUp : incoming.PowerUpsData) {
        SetPowerUpData(powerUp.PowerUpType, powerUp.Inventory);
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
