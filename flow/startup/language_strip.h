#pragma once
// The row of language buttons on the consent screen. The buttons choose; the strip only shows which one is chosen.

#include "framework/localization/parlio_components.h"

namespace PorthavenFramework::VisualIdentity::Consent::Scripts {

/// Lights the button of the selected language and, once the language is known, scrolls it into view.
class LanguageStrip final : public Component {
public:
    struct Choice {
        Ref<Parlio::Utils::LanguageButton> Button;
        Ref<Image> Fill;
    };

    std::vector<Choice> Choices;
    Ref<ScrollView> Scroll;
    Color Chosen;
    Color Other;
    Color ChosenInk;
    Color OtherInk;

private:
    void Start() override;
    void OnDestroy() override;
    void OnInitialised();
    void Mark();
    void CentreOn(std::ptrdiff_t index);
};

} // namespace PorthavenFramework::VisualIdentity::Consent::Scripts
