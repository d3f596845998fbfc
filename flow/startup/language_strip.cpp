/*
 * Shows which language button is selected. Start goes on at once if Parlio is ready and otherwise
 * waits for its event; OnInitialised then follows language changes, colours the buttons and
 * scrolls to the selected one. Later changes recolour the row but do not scroll it.
 */
#include "flow/startup/language_strip.h"

namespace PorthavenFramework::VisualIdentity::Consent::Scripts {

using Parlio::Parlio;

void LanguageStrip::Start() {
    if (Parlio::IsInitialised()) {
        OnInitialised();
    } else {
        Parlio::ParlioInitialisedEvent.Add(this, &LanguageStrip::OnInitialised);
    }
}

void LanguageStrip::OnDestroy() {
    // Both handlers are removed, since the strip may go away before or after initialisation.
    Parlio::ParlioInitialisedEvent.Remove(this, &LanguageStrip::OnInitialised);
    Parlio::ParlioLanguageChangeEvent.Remove(this, &LanguageStrip::Mark);
}

void LanguageStrip::OnInitialised() {
    Parlio::ParlioInitialisedEvent.Remove(this, &LanguageStrip::OnInitialised);
    Parlio::ParlioLanguageChangeEvent.Add(this, &LanguageStrip::Mark);
    Mark();
    const auto chosen = std::ranges::find(Choices, Parlio::GetSelectedUserLanguage(),
                                          [](const Choice& choice) { return choice.Button->LanguageId(); });
    // With no matching button, or no buttons at all, the row stays where it is, and CentreOn never
    // divides by an empty list's size.
    if (chosen != Choices.end()) {
        CentreOn(chosen - Choices.begin());
    }
}

/// The buttons are alike, so the chosen one's middle lies as far along the row as its place in the list.
void LanguageStrip::CentreOn(std::ptrdiff_t index) {
    // The sizes read below depend on the layout, so it is brought up to date first.
    Layout::Rebuild(Scroll->Owner());
    const float row = Scroll->Content->Size().x;
    const float view = Scroll->Owner().Size().x;
    // A row that fits needs no scrolling, and leaving here keeps the divisor below above zero.
    if (row <= view) {
        return;
    }
    const float middle = (static_cast<float>(index) + 0.5f) / static_cast<float>(Choices.size()) * row;
    // With 10 buttons, a row of 1000 and a view of 400, index 4 has its middle at 450, and (450 -
    // 200) / 600 gives about 0.42. Index 0 gives a negative value and index 9 gives 1.25, so both
    // are clamped to the ends.
    Scroll->SetNormalizedPosition({std::clamp((middle - view / 2) / (row - view), 0.0f, 1.0f), 0});
}

void LanguageStrip::Mark() {
    for (const Choice& choice : Choices) {
        const bool chosen = choice.Button->LanguageId() == Parlio::GetSelectedUserLanguage();
        choice.Fill->Color = chosen ? Chosen : Other;
        if (choice.Button->languageSelectButtonText) {
            choice.Button->languageSelectButtonText->Color = chosen ? ChosenInk : OtherInk;
        }
    }
}

} // namespace PorthavenFramework::VisualIdentity::Consent::Scripts
