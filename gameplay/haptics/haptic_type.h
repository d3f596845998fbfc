#pragma once

enum class HapticType {
    /// Stands for the configured default.
    None = 0,
    LightImpact = 1,
    MediumImpact = 2,
    HeavyImpact = 3,
};
