/*
 * Colours the bottom bar on request and fades one text to a colour of a chosen mood. OnEnable
 * listens to the screen's OnTabShown; when the infinite tab is shown, SetMood looks the colour up
 * and LerpColor runs the fade.
 */
#include "menus/infinite/infinite_screen_color_controller.h"

#include "gameplay/mood/mood_controller.h"
#include "menus/infinite/infinite_screen.h"
#include "menus/shell/menu_bottom_bar.h"

void InfiniteScreenColorController::OnEnable() {
    if (!_InfiniteScreen) {
        _InfiniteScreen = Scenes::Find<InfiniteScreen>(Search::All);
    }
    if (_InfiniteScreen) {
        Listen(_InfiniteScreen->OnTabShown, &InfiniteScreenColorController::TabShown);
    }
}

void InfiniteScreenColorController::TabShown(TabType type) {
    if (type == TabType::Infinite) {
        SetMood();
    }
}

void InfiniteScreenColorController::SetBottomBarColor() {
    MenuBottomBar::Instance()->SetColor(BottomBarColorGradient, false);
}

void InfiniteScreenColorController::SetMood() {
    if (OverrideLocation.empty() || OverrideMood.empty() || !TextMaterial) {
        return;
    }
    if (const Mood* mood = MoodController::GetMood(OverrideLocation, OverrideMood)) {
        if (const std::optional<Color> color = mood->Color(TextKey)) {
            LerpColor(*TextMaterial, *color, Material::FACE_COLOR);
        }
    }
}

void InfiniteScreenColorController::LerpColor(Material& material, Color color, std::string_view key) {
    // Stopped before the colour is read, so that a new fade starts from where the old one left off
    // and the two never write against each other.
    m_Lerp.Kill();
    const Color from = material.GetColor(key);
    // The tween outlives this call, so it needs its own copy of the key; the view may point at
    // text that is gone by then.
    const std::string property(key);
    m_Lerp = Tween::Value(this, 0, 1, ColorLerpTime, [&material, from, color, property](float share) {
        material.SetColor(property, Engine::Lerp(from, color, share));
    });
}
