#pragma once
// What texts in the player's language are set through. It sits beside a Text and makes it readable in that language:
// it picks a font that covers the text, and for a right-to-left language hands the drawing to a RightToLeftTwin.
//
// To fade, tint, move or hide a label, in any language, act on Owner() or on Plain() as on any other text.

#include "engine/engine.h"
#include "framework/text/ph_text_mesh_settings.h"
#include "framework/text/right_to_left_twin.h"

namespace PorthavenGames::MultiText {

struct FontStyles {
    FontWeight Weight = FontWeight::Medium;
    bool Italic = false;
    bool UpperCase = false;
};

struct TextAlignment {
    Align Horizontal = Align::Centre;
    VerticalAlign Vertical = VerticalAlign::Middle;
};

using GradientPreset = std::shared_ptr<const CornerColors>;

/// Getters read the twin when there is one. Setters do nothing while neither the text nor its twin is enabled.
class PHTextMesh final : public Component, public CopiedToTwin {
public:
    /// The Text on this object; looked up when it is not set.
    mutable Ref<Text> TMProComponent;
    /// None until a label in a right-to-left language has started.
    Ref<RightToLeftTwin> RTLTextMeshProComponent;
    /// Logs how fonts are chosen.
    bool debug = true;

    Text& Plain() const;
    /// Whichever of the two draws: the one to switch off, or to ask about the text as it is shown.
    Text& GetMaskableGraphic() const;

    const std::string& text() const { return GetMaskableGraphic().Content; }
    void SetText(std::string value);
    Color color() const { return GetMaskableGraphic().Color; }
    void SetColor(Color value);
    FontPtr font() const { return GetMaskableGraphic().CurrentFont(); }
    void SetFont(FontPtr value);
    float fontSize() const { return Style().Size; }
    void SetFontSize(float value);
    bool enableAutoSizing() const { return Style().AutoSize; }
    void SetEnableAutoSizing(bool value);
    FontStyles fontStyle() const { return {Style().Weight, Style().Italic, Style().UpperCase}; }
    void SetFontStyle(FontStyles value);
    /// The text's own, which no other text shares unless it is given to them.
    MaterialPtr fontMaterial();
    void SetFontMaterial(MaterialPtr value);
    /// One material shades a whole text, so only the first of a list counts.
    std::vector<MaterialPtr> fontMaterials() { return {fontMaterial()}; }
    void SetFontMaterials(const std::vector<MaterialPtr>& value);
    std::optional<CornerColors> colorGradient() const { return GetMaskableGraphic().ColorGradient; }
    void SetColorGradient(std::optional<CornerColors> value);
    GradientPreset colorGradientPreset() const { return m_GradientPreset; }
    void SetColorGradientPreset(const GradientPreset& value);
    TextAlignment alignment() const { return {Style().Align, Style().VerticalAlign}; }
    void SetAlignment(TextAlignment value);
    bool enableWordWrapping() const { return Style().Wrap; }
    void SetEnableWordWrapping(bool value);
    Overflow overflowMode() const { return Style().Overflow; }
    void SetOverflowMode(Overflow value);

    void ForceMeshUpdate();
    /// The width and height of the text as laid out; zero while neither the text nor its twin is enabled.
    Vec2 GetRenderedValues(bool onlyVisibleCharacters) const;

    void CopyTo(Object& twin) const override;

private:
    void Start() override;
    void Update() override;

    const TextStyle& Style() const { return GetMaskableGraphic().Style; }
    Text* InUse() const;
    void Edit(const std::function<void(Text&)>& change);

    bool CheckSettings() const;
    void UsePlain();
    void UseTwin();
    void BuildTwin();
    void ValidateFontForCurrentText();
    FontPtr FindCoveringFont(const FontPtr& proposed) const;
    void Log(std::string_view message, bool warning = false) const;
    void LogChoice(std::string_view message) const;

    std::string UserLanguage = "en";
    FontPtr Default_TMP_FontAsset;
    GradientPreset m_GradientPreset;
};

/// A tool that gives every Text in the active scene a PHTextMesh.
class PHTextMeshUpdate final : public Component {
public:
    void Init();
};

} // namespace PorthavenGames::MultiText

using PorthavenGames::MultiText::PHTextMesh;
