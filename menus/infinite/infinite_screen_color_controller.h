#pragma once

#include "framework/core/scene_singleton.h"
#include "menus/shell/menu_bottom_bar.h"
#include "story/collectibles/color_gradient.h"

/// Gives the bottom bar the infinite tab's own colours.
class InfiniteScreenColorController final : public SceneSingleton<InfiniteScreenColorController> {
public:
    ColorGradient BottomBarColorGradient{.TopColor = Color::Hex(0x0F3440), .BottomColor = Color::Hex(0x06141E)};

    void SetBottomBarColor() { MenuBottomBar::Instance()->SetColor(BottomBarColorGradient, false); }
};
