#include "gameplay/scenery/scenery_colors.h"

#include "framework/ui/theme.h"
#include "gameplay/mood/colorizer.h"

namespace {

// Heights are shares of the screen. The glow is spent by the middle, so that the board lies on a calm sky.
constexpr float HORIZON = 0.19f;
constexpr float GLOW_TOP = 0.66f;
constexpr float NIGHT_FOOT = 0.42f;
constexpr float GLOW_FALLOFF = 1.9f;
/// Close together where the curve bends most. Land always covers what lies below the first.
constexpr std::array BAND_EDGES{0.1f,  HORIZON, 0.25f, 0.31f, 0.37f, 0.43f, 0.49f,
                                0.55f, 0.61f,   0.68f, 0.8f,  0.9f,  1.0f};

} // namespace

SceneryColors SceneryColors::Of(const Mood& mood) {
    return {.Zenith = mood.Color(ColorTags::BACKGROUND_DARK).value_or(Theme::SKY_TOP),
            .MidSky = mood.Color(ColorTags::STORY_BACKGROUND_LIGHT).value_or(Theme::SKY_BOTTOM),
            .Horizon = mood.Color(ColorTags::BACKGROUND_LIGHT).value_or(Theme::SKY_BOTTOM),
            .Land = mood.Color(ColorTags::STORY_BACKGROUND_DARK).value_or(Theme::NIGHT)};
}

void SceneryColors::ApplyTo(Mood& mood) const {
    mood.SetColor(ColorTags::BACKGROUND_DARK, Zenith);
    mood.SetColor(ColorTags::STORY_BACKGROUND_LIGHT, MidSky);
    mood.SetColor(ColorTags::BACKGROUND_LIGHT, Horizon);
    mood.SetColor(ColorTags::STORY_BACKGROUND_DARK, Land);
}

Color SceneryColors::SkyAt(float height) const {
    const Color night = Mix(MidSky, Zenith, Eased(Ease::OutSine, InverseLerp(NIGHT_FOOT, 1, height)));
    return Mix(night, Horizon, std::pow(InverseLerp(GLOW_TOP, HORIZON, height), GLOW_FALLOFF));
}

// A curve that bends towards the sky's own hue: the straight blend of a warm horizon and dark land is mud.
Color SceneryColors::LandAt(float haze) const {
    return Mix(Mix(Land, MidSky, haze), Mix(MidSky, Horizon, haze), haze);
}

void Silhouette::Paint(const Mood& mood) {
    Colorizer::Paint(Owner(), SceneryColors::Of(mood).LandAt(Haze));
}

void Sky::Build(Object& root) {
    Sky& sky = root.Add<Sky>();
    for (std::size_t i = 0; i + 1 < BAND_EDGES.size(); ++i) {
        sky.m_Bands.push_back(Material::MakeGradient(Theme::SKY_TOP, Theme::SKY_TOP));
        root.Child("Band", {.AnchorMin = {0, BAND_EDGES[i]}, .AnchorMax = {1, BAND_EDGES[i + 1]}})
            .Add<Image>({.Material = sky.m_Bands.back()});
    }
}

void Sky::Paint(const Mood& mood) {
    const SceneryColors colors = SceneryColors::Of(mood);
    for (std::size_t i = 0; i < m_Bands.size(); ++i) {
        m_Bands[i]->SetColor("_ColorBot", colors.SkyAt(BAND_EDGES[i]));
        m_Bands[i]->SetColor("_ColorTop", colors.SkyAt(BAND_EDGES[i + 1]));
    }
}
