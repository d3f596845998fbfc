/*
 * Passes mood colours on to things that many objects share, so that one write recolours all their
 * users. The managers listen for mood changes and write to the bloom, the gradient materials and
 * the font's material. SkyShade and SkyFont only attach an object to those shared resources when
 * it starts, and need no listener of their own.
 */
#include "gameplay/mood/mood_materials.h"

#include "gameplay/mood/mood_controller.h"
#include "menus/selector/level_selector_color_controller.h"

namespace {

void Tint(Material& material, std::string_view property, const Mood& mood, std::string_view tag) {
    if (const std::optional<Color> color = mood.Color(tag)) {
        material.SetColor(property, *color);
    }
}

void TintGradient(Material& material, const Mood& mood, std::string_view topTag, std::string_view bottomTag) {
    Tint(material, "_ColorTop", mood, topTag);
    Tint(material, "_ColorBot", mood, bottomTag);
}

} // namespace

void PostProcessColor::Awake() {
    SceneSingletonBase::Awake();
    if (!Bloom) {
        Bloom = Owner().Get<Engine::Bloom>();
    }
}

void PostProcessColor::OnEnable() {
    Listen(MoodController::OnMoodChanged, [this](const Mood& mood) { OnChangedColor(mood); });
    // The level selector's story colours and the mood write to the same tint, so whichever was
    // raised last shows.
    Listen(LevelSelectorColorController::OnColorChanged, [this](const StoryColors& colors) {
        Bloom->Tint = colors.GetColor(StoryColors::POST_PROCESS_KEY).value_or(Bloom->Tint);
    });
}

void PostProcessColor::OnChangedColor(const Mood& mood) {
    Bloom->Tint = mood.Color(0).value_or(Bloom->Tint);
}

void InGameUIColorController::OnEnable() {
    Listen(MoodController::OnMoodChanged, &InGameUIColorController::OnMoodChanged);
}

void InGameUIColorController::OnMoodChanged(const Mood& mood) {
    // Both materials get the same two colours; users choose between them by SkyShade's Masked.
    TintGradient(*MaskedMaterial, mood, TopColorKey, BotColorKey);
    TintGradient(*UnmaskedMaterial, mood, TopColorKey, BotColorKey);
    if (Font) {
        Tint(*Font->Material, "_FaceColor", mood, BotColorKey);
    }
}

void SkyShade::Start() {
    // Without a manager the image keeps the material it was built with.
    if (const InGameUIColorController* colors = InGameUIColorController::Existing()) {
        Owner().Get<Image>()->Material = Masked ? colors->MaskedMaterial : colors->UnmaskedMaterial;
    }
}

void SkyFont::Start() {
    if (const InGameUIColorController* colors = InGameUIColorController::Existing(); colors && colors->Font) {
        Text& text = *Owner().Get<Text>();
        text.Style.Font = colors->Font;
        // The colour comes from the font material's face, so the text's own is set to plain white.
        text.Color = Color::WHITE;
    }
}

void LiveEventColorController::OnEnable() {
    Listen(MoodController::OnMoodChanged, &LiveEventColorController::MoodChanged);
    // Tints at once, as no event may follow until the next change of mood.
    MoodChanged(MoodController::CurrentMood());
}

void LiveEventColorController::MoodChanged(const Mood& mood) {
    // The type needs its leading colons because the member list has the same name. Each entry must
    // have a material, which is dereferenced unchecked.
    for (const ::LiveEventColorData& entry : LiveEventColorData) {
        TintGradient(*entry.Material, mood, entry.TopTag, entry.BottomTag);
    }
}
