#pragma once

#include "flow/save/record_lists.h"
#include "gameplay/powerups/power_up_type.h"

namespace Orvane::Save {

/// The inventories. Asking for a type that has none adds an empty one.
struct PowerUpsSaveData {
    std::vector<PowerUpData> PowerUpsData;

    RECORD_FIELDS(PowerUpsData)
    bool operator==(const PowerUpsSaveData&) const = default;

    int GetPowerUpIndex(PowerUpType type);
    PowerUpData& GetPowerUpData(PowerUpType type) { return PowerUpsData[GetPowerUpIndex(type)]; }
    void SetPowerUpData(PowerUpType type, int uses) { GetPowerUpData(type).Inventory = uses; }
    PowerUpData* GetPowerUpData(int index) { return Lists::At(PowerUpsData, index); }
    int NumPowerUps() const { return static_cast<int>(PowerUpsData.size()); }

    /// Incoming counts overwrite: keeping the higher would give back what was spent on another device.
    void Merge(const PowerUpsSaveData& incoming);
    std::string ToString() const;
};

} // namespace Orvane::Save
