#include "engine/math/color.h"

#include "engine/math/math.h"

#include <fmt/format.h>

#include <charconv>

namespace Engine {

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#')) {
        return std::nullopt;
    }
    text.remove_prefix(1);
    const std::size_t digits = text.size() <= 4 ? 1 : 2;
    if (text.size() != 3 * digits && text.size() != 4 * digits) {
        return std::nullopt;
    }
    float channels[] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < text.size() / digits; ++i) {
        const char* first = text.data() + i * digits;
        unsigned value = 0;
        if (std::from_chars(first, first + digits, value, 16).ptr != first + digits) {
            return std::nullopt;
        }
        channels[i] = (digits == 1 ? value * 0x11 : value) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

Color Color::FromHsv(Hsv hsv, float alpha) {
    const auto channel = [&](float turn) {
        const float sector = glm::fract(hsv.Hue + turn) * 6;
        return hsv.Value * Mix(1.0f, Clamp01(std::abs(sector - 3) - 1), hsv.Saturation);
    };
    return {channel(0), channel(2.0f / 3), channel(1.0f / 3), alpha};
}

Hsv Color::ToHsv() const {
    const float high = std::max({r, g, b});
    const float range = high - std::min({r, g, b});
    if (range <= 0) {
        return {0, 0, high};
    }
    const float sector = high == r ? (g - b) / range : high == g ? 2 + (b - r) / range : 4 + (r - g) / range;
    return {glm::fract(sector / 6), range / high, high};
}

std::string Color::ToHex() const {
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b), byte(a));
}

} // namespace Engine
