#pragma once
// The palette: locations, each with its moods, each with a colour for every tag of color_tags.h.

#include "engine/engine.h"

struct Option {
    Option() = default;
    Option(std::string_view tag, Engine::Color color) : Tag(tag), Color(color) {}

    std::string Tag;
    Engine::Color Color;
    RECORD_FIELDS(Tag, Color)
};

struct Mood {
    /// None when the mood lacks the tag or the position; setting such a colour does nothing.
    std::optional<Engine::Color> Color(std::string_view tag) const;
    std::optional<Engine::Color> Color(int optionIndex) const;
    void SetColor(std::string_view tag, Engine::Color color);
    void SetColor(int optionIndex, Engine::Color color);

    /// Empty for a step of a blend.
    std::string Name;
    std::vector<Option> Options;
    RECORD_FIELDS(Name, Options)
};

struct Location {
    std::string Name;
    std::vector<Mood> Moods;
    RECORD_FIELDS(Name, Moods)
};

struct ColorPalette {
    std::vector<Location> Locations;
    RECORD_FIELDS(Locations)
};

/// A mood's place in the palette.
struct MoodPair {
    int Location = 0;
    int Mood = 0;
    bool operator==(const MoodPair&) const = default;
};
