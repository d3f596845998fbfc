#pragma once
// What a scene needs to show scene texts (see parlio.h):
//
//     screen.Add<ParlioInitialize>();
//     screen.Child("Title", place).Add<ParlioTmpText>(ParlioKeys::CONSENT_TITLE, Theme::TITLE, Theme::INK);

#include "framework/localization/parlio.h"
#include "framework/text/hindi_corrector.h"

namespace PorthavenFramework::Parlio {

/// Shows words of the selected language as a scene text does: in that language's font, direction and spacing.
/// `spacing` is the character spacing for the scripts that take one.
void ShowInSelectedLanguage(Text& text, std::string words, float spacing);

/// Starts the library at the end of its first frame, when every text of the scene is listening.
class ParlioInitialize : public Component {
public:
    /// The built-in settings unless it is given others. With none, the texts stay as the scene made them.
    const Settings::ParlioSettings* parlioSettings =
        Resources::Load<Settings::ParlioSettings>(Settings::ParlioSettings::PATH);

private:
    void Start() override { StartRoutine(InitAtEndOfFrame()); }
    Routine InitAtEndOfFrame();
};

/// A text that shows its key in the selected language, and in that language's font.
class ParlioTmpText final : public Text {
public:
    explicit ParlioTmpText(std::string_view key = {}, const TextStyle& style = {}, Engine::Color color = {});

    std::string parlioKey;

private:
    void Start() override;
    void OnDestroy() override;

    void OnParlioInitialised();
    void InitText();
    void SetText();

    float initialCharacterSpacing = 0;
};

namespace Utils {

using HindiCorrector = ::HindiCorrector;

class ParlioInitialise final : public ParlioInitialize {};

/// Selects its language when its button is clicked.
class LanguageButton final : public Component {
public:
    explicit LanguageButton(std::string id = {}) : languageId(std::move(id)) {}

    const std::string& LanguageId() const { return languageId; }

    /// The one on this object unless it is set.
    Ref<Button> languageSelectButton;
    /// Shows the language's name; may be none.
    Ref<Text> languageSelectButtonText;

private:
    void Start() override;
    void ShowName();

    std::string languageId;
};

} // namespace Utils
} // namespace PorthavenFramework::Parlio
