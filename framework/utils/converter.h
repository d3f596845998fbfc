#pragma once
// Conversions between forms of one value.

#include "engine/engine.h"

class Converter {
public:
    /// `angle` is in degrees.
    static Vec2 PolarToCartesian(float angle, float radius) {
        return radius * Vec2(std::cos(glm::radians(angle)), std::sin(glm::radians(angle)));
    }
};

class UtilityClass {
public:
    static std::string ConvertToString(bool value) { return value ? "true" : "false"; }
};
