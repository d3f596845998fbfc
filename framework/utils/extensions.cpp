/*
 * Rounds numbers and positions to the nearest multiple of a given step, and logs a step that is
 * out of range.
 */
#include "framework/utils/extensions.h"

namespace PorthavenFramework::Core::Extensions {
namespace {

void CheckFraction(std::string_view source, float precision) {
    if (precision <= 0 || precision > 1) {
        Log::Error("[{}] : roundOffPrecision parameter should be between 0f and 1f", source);
    }
}

} // namespace

int FloatExtension::RoundToNearestInteger(float value, int precision) {
    if (precision <= 0) {
        Log::Error("[FloatExtension] : roundOffPrecision parameter should greater than or equal to 1");
    }
    // With a precision of 5, 37 becomes 7.4 steps, then 7, and returns 35.
    return precision * RoundToInt(value / static_cast<float>(precision));
}

float FloatExtension::RoundToNearestFloat(float value, float precision) {
    CheckFraction("FloatExtension", precision);
    // How many steps make up 1. A precision of 0.25 gives 4, so 1.3 becomes 5.2, then 5, and
    // returns 1.25.
    const float steps = 1 / precision;
    return static_cast<float>(RoundToInt(value * steps)) / steps;
}

Vec2 Vector2Extension::GetSnappedPosToNearestFloat(Vec2 position, float precision) {
    CheckFraction("Vector2Extension", precision);
    return {FloatExtension::RoundToNearestFloat(position.x, precision),
            FloatExtension::RoundToNearestFloat(position.y, precision)};
}

} // namespace PorthavenFramework::Core::Extensions
