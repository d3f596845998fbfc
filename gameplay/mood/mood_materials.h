#pragma once
// The managers that carry the mood's colours into shared things: the bloom, materials and a font. A colour that the
// mood lacks leaves its property as it is.

#include "framework/core/scene_singleton.h"
#include "gameplay/mood/color_palette.h"
#include "gameplay/mood/color_tags.h"

/// Tints the bloom with the mood's first colour.
class PostProcessColor : public SceneSingleton<PostProcessColor> {
public:
    void OnChangedColor(const Mood& mood);

    /// The one on the same object, unless set.
    Ref<Engine::Bloom> Bloom;

private:
    void Awake() override;
    void OnEnable() override;
};

/// Keeps the gameplay screen's two gradient materials, and the face of its font, in the colours of the sky.
class InGameUIColorController : public SceneSingleton<InGameUIColorController> {
public:
    void OnMoodChanged(const Mood& mood);

    MaterialPtr MaskedMaterial = Material::Make(Shader::Gradient);
    MaterialPtr UnmaskedMaterial = Material::Make(Shader::Gradient);
    /// For dark text on a lit ground.
    FontPtr Font;
    std::string TopColorKey{ColorTags::BACKGROUND_LIGHT};
    std::string BotColorKey{ColorTags::BACKGROUND_DARK};

private:
    void OnEnable() override;
};

/// Gives the image on its object one of the gameplay screen's two gradient materials, so that it wears the sky's
/// colours as the mood changes.
class SkyShade final : public Component {
public:
    /// The second material, for a detail that sits on top of what the first one paints.
    bool Masked = false;

private:
    void Start() override;
};

/// Gives the text on its object the gameplay screen's font, whose face takes the sky's darkest colour.
class SkyFont final : public Component {
    void Start() override;
};

struct LiveEventColorData {
    std::string Name;
    std::string TopTag;
    std::string BottomTag;
    MaterialPtr Material;
};

/// Keeps each listed gradient material of the live-event screens in the colours of its two tags.
class LiveEventColorController : public SceneSingleton<LiveEventColorController> {
public:
    void MoodChanged(const Mood& mood);

    std::vector<::LiveEventColorData> LiveEventColorData;

private:
    void OnEnable() override;
};
