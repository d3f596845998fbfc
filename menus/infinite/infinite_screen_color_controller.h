#pragma once
// The infinite tab's own colours: the bottom bar's gradient, and a text that takes one colour of a mood of its choice
// each time the tab is shown.

#include "flow/screens/screen_types.h"
#include "framework/core/scene_singleton.h"
#include "story/collectibles/color_gradient.h"

class InfiniteScreen;

class InfiniteScreenColorController final : public SceneSingleton<InfiniteScreenColorController> {
public:
    static constexpr float ColorLerpTime = 2;

    /// Found in the scene when not set.
    Ref<InfiniteScreen> _InfiniteScreen;
    ColorGradient BottomBarColorGradient{.TopColor = Color::Hex(0x0F3440), .BottomColor = Color::Hex(0x06141E)};
    /// What the tinted text is drawn with: its "_FaceColor" takes the colour of TextKey in the named mood.
    MaterialPtr TextMaterial;
    std::string TextKey{"StoryBoard"};
    /// Both must be set for the text to be tinted.
    std::string OverrideLocation;
    std::string OverrideMood;

    void SetBottomBarColor();
    /// Tints the text from the named mood, when it has the colour.
    void SetMood();
    void LerpColor(Material& material, Color color, std::string_view key);

private:
    void OnEnable() override;
    void TabShown(TabType type);

    Tween m_Lerp;
};
