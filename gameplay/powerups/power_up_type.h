#pragma once

#include "engine/engine.h"

/// Saves and configurations store these by number.
enum class PowerUpType { Overload = 0, Compass = 1 };

inline constexpr std::array POWER_UP_TYPES{PowerUpType::Overload, PowerUpType::Compass};

inline std::string ToString(PowerUpType type) {
    switch (type) {
    case PowerUpType::Overload:
        return "Overload";
    case PowerUpType::Compass:
        return "Compass";
    }
    return std::to_string(static_cast<int>(type));
}

/// The most uses of one power-up that a player can hold, or that one grant can give.
inline constexpr int MAX_POWER_UPS = 999;

/// A count as read from a save or a configuration, which may be damaged or hostile: within 0 and MAX_POWER_UPS.
inline int BoundedPowerUps(int count) {
    const int bounded = std::clamp(count, 0, MAX_POWER_UPS);
    if (bounded != count) {
        Log::Warning("A power-up count of {0} is out of bounds; {1} is used", count, bounded);
    }
    return bounded;
}

/// A field that holds a number of power-ups, bounded as it is read.
inline void PowerUpCountField(Archive& archive, std::string_view key, int& count) {
    archive(key, count);
    if (archive.IsReading()) {
        count = BoundedPowerUps(count);
    }
}

/// How many uses there are of one power-up.
struct PowerUpData {
    ::PowerUpType PowerUpType = ::PowerUpType::Overload;
    int Inventory = 0;

    void Fields(Archive& archive) {
        archive("PowerUpType", PowerUpType);
        PowerUpCountField(archive, "Inventory", Inventory);
    }
    bool operator==(const PowerUpData&) const = default;
};
