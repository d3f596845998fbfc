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

/// How many uses there are of one power-up.
struct PowerUpData {
    ::PowerUpType PowerUpType = ::PowerUpType::Overload;
    int Inventory = 0;

    RECORD_FIELDS(PowerUpType, Inventory)
    bool operator==(const PowerUpData&) const = default;
};
