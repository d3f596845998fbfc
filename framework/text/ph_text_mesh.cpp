/*
 * Keeps a label's text, font and style fit for the current language, drawing through either the
 * plain Text or a right-to-left twin. Start chooses between the two, and the setters go through
 * Edit, which changes the one in use and keeps the plain one in step. Setting a text also checks
 * that the plain label's font has the characters, with the fonts from the settings and the label's
 * first font as fallbacks. PHTextMeshUpdate attaches the component to labels that lack it.
 */
#include "framework/text/ph_text_mesh.h"

#include "engine/text/unicode.h"
#include "framework/localization/localization_manager.h"
#include "framework/text/hindi_corrector.h"
#include "framework/utils/scene_helpers.h"

namespace PorthavenGames::MultiText {
namespace {

// Labels that are treated specially, by name or by tag.
constexpr std::string_view ALWAYS_BLACK = "Text_Completed";
constexpr std::string_view UNWRAPPED_IN_ARABIC = "StoryTitle";
constexpr std::string_view REPLACED_IN_ARABIC = "_EventMessageUIExcerptText(Clone)";
constexpr std::string_view FITTED_BOTH_WAYS_TAG = "NewMemoriesText";

// No font or no text counts as not covered, so a caller has to deal with empty text itself. Blanks
// pass without a glyph.
bool Covers(const FontPtr& font, const std::u32string& text) {
    return font && !text.empty() && std::ranges::all_of(text, [&](char32_t character) {
               return Unicode::IsBlank(character) || font->TypefaceWith(character);
           });
}

} // namespace

Text& PHTextMesh::Plain() const {
    if (!TMProComponent) {
        TMProComponent = Owner().Get<Text>();
    }
    return *TMProComponent;
}

Text& PHTextMesh::GetMaskableGraphic() const {
    return RTLTextMeshProComponent ? *RTLTextMeshProComponent : Plain();
}

// The plain label wins when both are enabled, so a switch to the twin has to disable it as well.
// With neither enabled the result is null, and Edit then drops the change.
Text* PHTextMesh::InUse() const {
    if (Plain().Enabled()) {
        return &Plain();
    }
    return RTLTextMeshProComponent && RTLTextMeshProComponent->Enabled() ? RTLTextMeshProComponent.Get() : nullptr;
}

/// The plain text is kept in step even while the twin draws, since layouts and tweens go on reading it.
void PHTextMesh::Edit(const std::function<void(Text&)>& change) {
    Text* inUse = InUse();
    if (inUse) {
        change(*inUse);
    }
    if (inUse && inUse != &Plain()) {
        change(Plain());
    }
}

void PHTextMesh::SetText(std::string value) {
    if (!TMProComponent) {
        Log::Info("tmp null {}", Owner().Name);
    }
    // Refreshed on each call, but the choice between plain label and twin is Start's and is not
    // made again here.
    UserLanguage = LocalizationManager::Language();
    if (UserLanguage == Languages::HINDI) {
        value = HindiCorrector::Restore(HindiCorrector::Correct(value));
    }
    // The value is copied, not moved, because Edit may run this twice, for the twin and for the
    // plain label. It has to come before the font check, which reads the text back.
    Edit([&](Text& target) { target.Content = value; });
    ValidateFontForCurrentText();
}

void PHTextMesh::SetColor(Color value) {
    Edit([&](Text& target) { target.Color = value; });
}

void PHTextMesh::SetFont(FontPtr value) {
    Edit([&](Text& target) { target.Style.Font = value; });
}

void PHTextMesh::SetFontSize(float value) {
    Edit([&](Text& target) { target.Style.Size = value; });
}

void PHTextMesh::SetEnableAutoSizing(bool value) {
    Edit([&](Text& target) { target.Style.AutoSize = value; });
}

void PHTextMesh::SetFontStyle(FontStyles value) {
    Edit([&](Text& target) {
        target.Style.Weight = value.Weight;
        target.Style.Italic = value.Italic;
        target.Style.UpperCase = value.UpperCase;
    });
}

MaterialPtr PHTextMesh::fontMaterial() {
    // The plain label is pointed at the same material that the caller gets, so that a change to it
    // is not limited to the twin.
    Plain().Material = GetMaskableGraphic().OwnMaterial();
    return Plain().Material;
}

void PHTextMesh::SetFontMaterial(MaterialPtr value) {
    Edit([&](Text& target) { target.Material = value; });
}

void PHTextMesh::SetFontMaterials(const std::vector<MaterialPtr>& value) {
    // Only the first material counts, and an empty list sets a null one.
    SetFontMaterial(value.empty() ? nullptr : value.front());
}

void PHTextMesh::SetColorGradient(std::optional<CornerColors> value) {
    Edit([&](Text& target) { target.ColorGradient = value; });
}

void PHTextMesh::SetColorGradientPreset(const GradientPreset& value) {
    // With no label in use the preset is not stored either, so m_GradientPreset does not name one
    // that was not applied.
    if (InUse()) {
        m_GradientPreset = value;
        SetColorGradient(value ? std::optional(*value) : std::nullopt);
    }
}

void PHTextMesh::SetAlignment(TextAlignment value) {
    Edit([&](Text& target) {
        target.Style.Align = value.Horizontal;
        target.Style.VerticalAlign = value.Vertical;
    });
}

void PHTextMesh::SetEnableWordWrapping(bool value) {
    Edit([&](Text& target) { target.Style.Wrap = value; });
}

void PHTextMesh::SetOverflowMode(Overflow value) {
    Edit([&](Text& target) { target.Style.Overflow = value; });
}

void PHTextMesh::ForceMeshUpdate() {
    if (const Text* inUse = InUse()) {
        inUse->LayOutNow();
    }
}

Vec2 PHTextMesh::GetRenderedValues(bool onlyVisibleCharacters) const {
    const Text* inUse = InUse();
    return inUse ? inUse->RenderedBounds(onlyVisibleCharacters).Size() : Vec2(0, 0);
}

void PHTextMesh::CopyTo(Object& twin) const {
    // The component on the twin's object refers to the same two labels as this one, so a setter
    // called on either reaches the same pair.
    PHTextMesh& copy = twin.Ensure<PHTextMesh>();
    copy.TMProComponent = TMProComponent;
    copy.RTLTextMeshProComponent = RTLTextMeshProComponent;
    copy.debug = debug;
    // The original does the starting and the per-frame work for both.
    copy.SetEnabled(false);
}

void PHTextMesh::Start() {
    // Has to be read before UsePlain changes the font, as it is the last fallback in
    // FindCoveringFont.
    Default_TMP_FontAsset = Plain().CurrentFont();
    UserLanguage = LocalizationManager::Language();
    // After a failed check the label keeps the font it was placed with, and no twin is built.
    if (!CheckSettings()) {
        return;
    }
    if (UserLanguage == Languages::HINDI) {
        Plain().Style.CharacterSpacing = 0;
    }
    if (PHTextMeshSettings::Shared().IsRightToLeft(UserLanguage)) {
        UseTwin();
    } else {
        UsePlain();
    }
}

void PHTextMesh::Update() {
    Text& plain = Plain();
    if (plain.Owner().Name == ALWAYS_BLACK) {
        // Written again on every update, so a colour that other code gives this label does not
        // last.
        plain.Color = Color::BLACK;
    }
    RightToLeftTwin* twin = RTLTextMeshProComponent;
    if (twin && twin->Enabled() && twin->Owner().Name == ALWAYS_BLACK) {
        SetColor(Color::BLACK);
    }
    if (twin && UserLanguage == Languages::ARABIC && plain.Owner().Name == REPLACED_IN_ARABIC) {
        twin->Release();
        plain.Owner().SetActive(false);
    }
}

bool PHTextMesh::CheckSettings() const {
    const PHTextMeshSettings& settings = PHTextMeshSettings::Shared();
    if (settings.RTLLanguages.empty()) {
        Log("Please add language code in Text Mesh Settings!", true);
    } else if (settings.RTLFontAssets.empty()) {
        Log("Please add font assets for respective languages in Text Mesh Settings!", true);
    } else if (settings.RTLLanguages.size() != settings.RTLFontAssets.size()) {
        Log("Size of Languages and Font assets in Text Mesh Settings need to be the same!", true);
    } else {
        return true;
    }
    return false;
}

void PHTextMesh::UsePlain() {
    if (RTLTextMeshProComponent) {
        RTLTextMeshProComponent->SetEnabled(false);
    }
    // Has to precede SetFont, since Edit changes nothing while neither label is enabled.
    Plain().SetEnabled(true);
    const FontPtr proposed = PHTextMeshSettings::Shared().GetFontAsset(UserLanguage);
    SetFont(FindCoveringFont(proposed ? proposed : Default_TMP_FontAsset));
}

void PHTextMesh::UseTwin() {
    if (!RTLTextMeshProComponent) {
        BuildTwin();
    } else if (!RTLTextMeshProComponent->Enabled()) {
        Plain().SetEnabled(false);
        RTLTextMeshProComponent->SetEnabled(true);
    }
}

/// A twin takes the pivot and the colour of any label, so "Stage Text" and "PolaroidTitle" need no rule of their own.
void PHTextMesh::BuildTwin() {
    Object& source = Plain().Owner();
    if (source.Name == UNWRAPPED_IN_ARABIC && UserLanguage == Languages::ARABIC) {
        // Changed before Build is handed the plain label to make the twin from.
        Plain().Style.Wrap = false;
    }
    if (auto* fitter = source.Get<SizeFitter>(); fitter && source.Tag == FITTED_BOTH_WAYS_TAG) {
        fitter->Settings.Width = true;
        fitter->Settings.Height = true;
    }
    const FontPtr font = PHTextMeshSettings::Shared().GetRTLFontAsset(UserLanguage);
    // The member has to be set before the loop: the components are copied to its owner, and
    // PHTextMesh::CopyTo passes it on to the copy.
    RTLTextMeshProComponent = RightToLeftTwin::Build(Plain(), font);
    for (const CopiedToTwin* component : source.GetAll<CopiedToTwin>()) {
        component->CopyTo(RTLTextMeshProComponent->Owner());
    }
}

void PHTextMesh::ValidateFontForCurrentText() {
    // While the twin draws, the plain label's font is left unchecked; the twin was built with the
    // one from GetRTLFontAsset.
    if (!Plain().Enabled()) {
        return;
    }
    const FontPtr current = Plain().CurrentFont();
    const FontPtr covering = FindCoveringFont(current);
    if (covering != current) {
        LogChoice(
            fmt::format("Switching font from '{}' to '{}' to support current text", current->Name, covering->Name));
        // Default_TMP_FontAsset is left alone, so the label's first font stays available as a
        // fallback for later texts.
        Plain().Style.Font = covering;
    }
}

// Tries the proposed font, then the bound fonts in the order of the settings, whatever their
// language, then the label's first font. One missing character rules a font out, and if none is
// left the proposed one is returned after all. `proposed` must not be null unless the text is
// empty, because the messages read its name even with debug off.
FontPtr PHTextMesh::FindCoveringFont(const FontPtr& proposed) const {
    const std::u32string characters = Unicode::Decode(text());
    if (characters.empty() || Covers(proposed, characters)) {
        return proposed;
    }
    LogChoice(fmt::format("Font '{}' doesn't support all characters for language '{}'. Searching for fallback...",
                          proposed->Name, UserLanguage));
    for (const PHFontAssetsBinding& binding : PHTextMeshSettings::Shared().FontAssetsForSpecificLanguages) {
        if (Covers(binding.FontAsset, characters)) {
            LogChoice(fmt::format("Found fallback font '{}' for language '{}'", binding.FontAsset->Name,
                                  binding.LanguageCode));
            return binding.FontAsset;
        }
    }
    if (Covers(Default_TMP_FontAsset, characters)) {
        LogChoice(fmt::format("Using default font '{}' as fallback", Default_TMP_FontAsset->Name));
        return Default_TMP_FontAsset;
    }
    LogChoice(fmt::format("No font covers the whole text. Using '{}' with the system's fallbacks", proposed->Name));
    return proposed;
}

void PHTextMesh::Log(std::string_view message, bool warning) const {
    // Before `::` only types and namespaces are looked up, so this reaches the logger and not the
    // member function of the same name.
    Log::Write(warning ? LogLevel::Warning : LogLevel::Info, fmt::format("<{}> {}", TypeName(typeid(*this)), message));
}

void PHTextMesh::LogChoice(std::string_view message) const {
    if (debug) {
        Log(message);
    }
}

void PHTextMeshUpdate::Init() {
    for (Text* text : GO::FindObjectsOfTypeAll<Text>()) {
        Object& object = text->Owner();
        // A twin is a Text too. Without this, the assignment below would point the component that
        // CopyTo put there at the twin instead of the plain label.
        if (dynamic_cast<RightToLeftTwin*>(text)) {
            continue;
        }
        if (!object.Get<PHTextMesh>()) {
            Log::Info("<{0}> added PHTextMesh to {1}", TypeName(typeid(*this)), object.Name);
        }
        // Also runs for labels that already had the component, so Plain finds its reference set
        // and need not look it up.
        object.Ensure<PHTextMesh>().TMProComponent = text;
    }
}

} // namespace PorthavenGames::MultiText
