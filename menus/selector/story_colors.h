#pragma once
// Each story's colour set, as kept in the asset "LevelSelector Color Data". A look-up that misses logs and gives none.

#include "story/collectibles/color_gradient.h"

struct LSColor {
    std::string ID;
    Engine::Color Color;
    RECORD_FIELDS(ID, Color)
};

struct StoryColors {
    static constexpr std::string_view POST_PROCESS_KEY = "RoadMap_PostProcess";

    std::optional<Color> GetColor(std::string_view id) const;
    const ColorGradient* GetColorGradient(std::string_view id) const;
    LSColor& AddColor(std::string id, Color color) { return Colors.emplace_back(LSColor{std::move(id), color}); }
    ColorGradient& AddGradient(std::string id, Color top, Color bottom);

    std::string StoryID;
    std::vector<LSColor> Colors;
    std::vector<ColorGradient> Gradients;
    RECORD_FIELDS(StoryID, Colors, Gradients)
};

struct LevelSelectorColorData {
    const StoryColors* GetStoryColors(std::string_view storyID) const;
    StoryColors& AddStoryColors(std::string storyID);

    std::vector<StoryColors> Stories;
    RECORD_FIELDS(Stories)
};
