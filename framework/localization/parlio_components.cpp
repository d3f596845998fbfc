/*
 * Connects the scene's components to Parlio. ParlioInitialize starts the library at the end of a
 * frame; texts and language buttons that start earlier wait for ParlioInitialisedEvent, while
 * later ones fill themselves at once. A click on a LanguageButton changes the selection, and the
 * change event then makes each initialised ParlioTmpText run SetText again. ShowInSelectedLanguage
 * does the actual styling and relies on the selection being settled first.
 */
#include "framework/localization/parlio_components.h"

#include "engine/text/unicode.h"
#include "framework/localization/language_tables.h"
#include "framework/text/ph_text_mesh_settings.h"

namespace PorthavenFramework::Parlio {

Routine ParlioInitialize::InitAtEndOfFrame() {
    co_await EndOfFrame();
    if (parlioSettings) {
        Parlio::Init(*parlioSettings);
    } else {
        Log::Error("[Parlio] : There are no settings to start with");
    }
}

ParlioTmpText::ParlioTmpText(std::string_view key, const TextStyle& style, Engine::Color color)
    : Text({.Style = style, .Color = color}), parlioKey(key) {}

void ParlioTmpText::Start() {
    // Kept before the first SetText, which sets the style's spacing to 0 for Arabic and Hindi. A
    // later switch to English restores the spacing from this copy.
    initialCharacterSpacing = Style.CharacterSpacing;
    if (Parlio::IsInitialised()) {
        InitText();
    } else {
        Parlio::ParlioInitialisedEvent.Add(this, &ParlioTmpText::OnParlioInitialised);
    }
}

void ParlioTmpText::OnDestroy() {
    Parlio::ParlioLanguageChangeEvent.Remove(this, &ParlioTmpText::SetText);
}

void ParlioTmpText::OnParlioInitialised() {
    // Initialisation happens once a run, so the text stops listening for it and from then on
    // follows language changes only.
    Parlio::ParlioInitialisedEvent.Remove(this, &ParlioTmpText::OnParlioInitialised);
    InitText();
}

void ParlioTmpText::InitText() {
    SetText();
    Parlio::ParlioLanguageChangeEvent.Add(this, &ParlioTmpText::SetText);
}

void ParlioTmpText::SetText() {
    // A text without a key keeps the content, font and direction it was made with.
    if (!parlioKey.empty()) {
        ShowInSelectedLanguage(*this, Parlio::GetLocal(parlioKey), initialCharacterSpacing);
    }
}

void ShowInSelectedLanguage(Text& text, std::string words, float spacing) {
    const std::string& language = Parlio::GetSelectedUserLanguage();
    const bool arabic = language == Languages::ARABIC;
    const bool hindi = language == Languages::HINDI;
    // The engine joins and orders letters itself, so each script ends up as plain text in reading order.
    if (arabic) {
        words = Unicode::UnjoinArabic(words);
    } else if (hindi) {
        words = HindiCorrector::Restore(HindiCorrector::Correct(words));
    }
    text.Content = std::move(words);
    // Written for every language, not just Arabic, so that a switch from Arabic to English turns
    // the direction back.
    text.Style.RightToLeft = arabic;
    text.Style.CharacterSpacing = arabic || hindi ? 0 : spacing;
    // With no font for the language, the text keeps the one it has.
    if (FontPtr font = PHTextMeshSettings::Shared().GetFontAsset(language)) {
        text.Style.Font = std::move(font);
    }
}

namespace Utils {

void LanguageButton::Start() {
    if (!languageSelectButton) {
        languageSelectButton = Owner().Get<Button>();
    }
    // In the scene that starts the library, no language is known until the end of this frame.
    if (Parlio::IsInitialised()) {
        ShowName();
    } else {
        Parlio::ParlioInitialisedEvent.Add(this, &LanguageButton::ShowName);
    }
    languageSelectButton->OnClick.Add(this, [this] { Parlio::ChangeSelectedLanguageId(languageId); });
}

void LanguageButton::ShowName() {
    if (languageSelectButtonText) {
        // This is the name of the button's own language, not of the selected one, so it needs no
        // refresh when the selection changes.
        languageSelectButtonText->Content = Parlio::GetLanguageUIText(languageId);
    }
}

} // namespace Utils
} // namespace PorthavenFramework::Parlio
