/*
 * Blends one shared set of materials to the colours of a story, so that everything drawn with them
 * changes together. A story being shown recolours the road map, the card and the bottom bar, and
 * then raises OnColorChanged. A level being loaded recolours only the card's materials. Colours
 * are looked up by story id and then by key, and a missing story or key leaves the materials
 * concerned as they were.
 */
#include "menus/selector/level_selector_color_controller.h"

#include "flow/data/persistent_data.h"
#include "flow/game/game_manager.h"
#include "framework/ui/theme.h"
#include "menus/selector/level_selector_controller.h"
#include "menus/shell/menu_bottom_bar.h"

namespace {

/// The story whose colours the tutorial is played in.
constexpr std::string_view FIRST_STORY = "0";

} // namespace

// Both ends start in the panel colour, so a material looks plain until a story's colours reach it.
MaterialPtr LevelSelectorColorController::MakeMaterial() {
    return Material::MakeGradient(Theme::PANEL, Theme::PANEL);
}

void LevelSelectorColorController::OnEnable() {
    Listen(LevelSelectorController::OnStoryShown, &LevelSelectorColorController::OnStoryShown);
    Listen(GameManager::OnLoadGameplay, &LevelSelectorColorController::OnLoadGameplay);
}

const StoryColors* LevelSelectorColorController::GetStoryColors(std::string_view id) const {
    const LevelSelectorColorData* data = PersistentData::LevelSelectorColorData();
    return data ? data->GetStoryColors(id) : nullptr;
}

void LevelSelectorColorController::OnStoryShown(const std::string& id) {
    // Stored first because CurrentStoryColors and SetBottomBarColor read it. It changes even for a
    // story without colours, in which case nothing is blended and no event is raised.
    CurrentStoryID = id;
    if (const StoryColors* colors = CurrentStoryColors()) {
        SetRoadMapColor(id);
        SetStoryBoardColor(id);
        SetBottomBarColor();
        OnColorChanged.Raise(*colors);
    }
}

void LevelSelectorColorController::OnLoadGameplay(const LevelID& level) {
    // An infinite level keeps the colours already in place. CurrentStoryID is not touched here, so
    // it still names the story the selector showed last.
    if (!PersistentData::IsInfiniteLevel()) {
        SetStoryBoardColor(level.IsTutorial() ? FIRST_STORY : level.Pack);
    }
}

void LevelSelectorColorController::SetRoadMapColor(std::string_view id) {
    const StoryColors* colors = GetStoryColors(id);
    if (!colors) {
        return;
    }
    if (const ColorGradient* sky = colors->GetColorGradient(ROAD_MAP_BACKGROUND_KEY)) {
        LerpGradient(*RoadMapBackGround, *sky);
    }
    if (const ColorGradient* hills = colors->GetColorGradient(ROAD_MAP_ELEMENTS_KEY)) {
        LerpGradient(*RoadMapElements, *hills);
    }
    if (const auto buttons = colors->GetColor(ROAD_MAP_BUTTONS_KEY)) {
        LerpFlat(*RoadMapButtons, *buttons);
        LerpFlat(*RoadMapButtonsMask, *buttons);
    }
    if (const auto line = colors->GetColor(ROAD_MAP_LINE_KEY)) {
        LerpFlat(*RoadMapDottedLine, *line);
    }
}

void LevelSelectorColorController::SetStoryBoardColor(std::string_view id) {
    const StoryColors* colors = GetStoryColors(id);
    const ColorGradient* gradient = colors ? colors->GetColorGradient(STORY_BOARD_KEY) : nullptr;
    if (!gradient) {
        return;
    }
    for (const MaterialPtr& material : {StoryBoard, StoryBoardMask, StoryBoardInverseMask, StoryBoardOverlay}) {
        LerpGradient(*material, *gradient);
    }
    // The font has one face colour instead of a gradient, so it takes the lower end.
    LerpColor(*FontAsset, gradient->BottomColor, Material::FACE_COLOR);
}

// Uses the card's gradient, so that bar and card match. The story comes from CurrentStoryID, which
// must be set before the call.
void LevelSelectorColorController::SetBottomBarColor() {
    const StoryColors* colors = CurrentStoryColors();
    if (const ColorGradient* gradient = colors ? colors->GetColorGradient(STORY_BOARD_KEY) : nullptr) {
        MenuBottomBar::Instance()->SetColor(*gradient, false);
    }
}

void LevelSelectorColorController::LerpGradient(Material& material, const ColorGradient& gradient) const {
    LerpColor(material, gradient.TopColor, GradientTopKey);
    LerpColor(material, gradient.BottomColor, GradientBotKey);
}

void LevelSelectorColorController::LerpColor(Material& material, Color color, std::string_view key) {
    Tween::To(Prop::MaterialColor(material, std::string(key)), color, ColorLerpTime);
}

// Takes effect at once, where LerpGradient spreads the change over ColorLerpTime.
void LevelSelectorColorController::SetGradient(Material& material, const ColorGradient& gradient) const {
    material.SetColor(GradientTopKey, gradient.TopColor);
    material.SetColor(GradientBotKey, gradient.BottomColor);
}
