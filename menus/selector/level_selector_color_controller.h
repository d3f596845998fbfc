#pragma once
// Owns the materials that all cards and road maps share, and blends them to the colours of the story on screen.

#include "framework/core/scene_singleton.h"
#include "gameplay/content/level_id.h"
#include "menus/selector/story_colors.h"

class LevelSelectorColorController final : public SceneSingleton<LevelSelectorColorController> {
public:
    static constexpr std::string_view STORY_BOARD_KEY = "StoryBoard";
    static constexpr std::string_view ROAD_MAP_ELEMENTS_KEY = "RoadMap_Elements";
    static constexpr std::string_view ROAD_MAP_BACKGROUND_KEY = "RoadMap_Background";
    static constexpr std::string_view ROAD_MAP_BUTTONS_KEY = "RoadMap_Buttons";
    static constexpr std::string_view ROAD_MAP_LINE_KEY = "RoadMap_Line";
    static constexpr std::string_view ROAD_MAP_BUTTONS_HIGHLIGHT_KEY = "RoadMap_Buttons_Highlight";
    static constexpr float ColorLerpTime = 2;

    static inline Event<const ::StoryColors&> OnColorChanged;

    MaterialPtr RoadMapBackGround = MakeMaterial();
    MaterialPtr RoadMapElements = MakeMaterial();
    MaterialPtr RoadMapButtons = MakeMaterial();
    MaterialPtr RoadMapButtonsMask = MakeMaterial();
    MaterialPtr RoadMapDottedLine = MakeMaterial();
    /// Not themed. Each road map fills a copy of its own.
    MaterialPtr RoadMapLine = Material::Make();
    MaterialPtr StoryBoard = MakeMaterial();
    MaterialPtr StoryBoardMask = MakeMaterial();
    MaterialPtr StoryBoardInverseMask = MakeMaterial();
    MaterialPtr StoryBoardOverlay = MakeMaterial();
    /// For the words of a card that stand on something lit.
    MaterialPtr FontAsset = Material::Make();

    std::string GradientTopKey = ColorGradient::TOP;
    std::string GradientBotKey = ColorGradient::BOTTOM;
    /// The story that the selector showed last.
    std::string CurrentStoryID;

    const ::StoryColors* GetStoryColors(std::string_view id) const;
    const ::StoryColors* CurrentStoryColors() const { return GetStoryColors(CurrentStoryID); }

    void OnStoryShown(const std::string& id);
    void OnLoadGameplay(const LevelID& level);
    void SetRoadMapColor(std::string_view id);
    void SetStoryBoardColor(std::string_view id);
    void SetBottomBarColor();

    void LerpGradient(Material& material, const ColorGradient& gradient) const;
    static void LerpColor(Material& material, Color color, std::string_view key);
    void SetGradient(Material& material, const ColorGradient& gradient) const;
    void SetColor(Material& material, Color color) const { material.SetColor(GradientTopKey, color); }

private:
    static MaterialPtr MakeMaterial();

    void OnEnable() override;
    void LerpFlat(Material& material, Color color) const { LerpGradient(material, {{}, color, color}); }
};
