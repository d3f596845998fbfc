/*
 * Reads and replaces a mood's colours by tag or by position. The tag versions find an index and
 * leave the range check to the index versions.
 */
#include "gameplay/mood/color_palette.h"

namespace {

/// Past the end when there is no such option.
int IndexOf(const std::vector<Option>& options, std::string_view tag) {
    // The first of duplicate tags wins. Among 17 options a missing tag gives 17, which Color
    // refuses.
    return static_cast<int>(std::ranges::find(options, tag, &Option::Tag) - options.begin());
}

} // namespace

std::optional<Color> Mood::Color(std::string_view tag) const {
    return Color(IndexOf(Options, tag));
}

std::optional<Color> Mood::Color(int optionIndex) const {
    if (optionIndex < 0 || optionIndex >= std::ssize(Options)) {
        return std::nullopt;
    }
    return Options[optionIndex].Color;
}

void Mood::SetColor(std::string_view tag, Engine::Color color) {
    SetColor(IndexOf(Options, tag), color);
}

void Mood::SetColor(int optionIndex, Engine::Color color) {
    // Tests the range and not the colour, so black passes too.
    if (Color(optionIndex)) {
        Options[optionIndex].Color = color;
    }
}
