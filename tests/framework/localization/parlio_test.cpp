/*
 * Checks how the Parlio library picks a language, reports bad settings and refreshes texts on
 * screen. The fixture writes one small table per language and lists them in settings that Init
 * receives directly or through a component. A choice passes from the saved preference or the
 * device into the library, is saved, and then reaches the texts. The last test runs on the shipped
 * settings and tables instead.
 */
#include "framework/localization/parlio_components.h"
#include "framework/prefs/ph_player_prefs.h"
#include "framework/ui/kit.h"
#include "tests/framework/localization/localized_test.h"

namespace {

using namespace PorthavenFramework::Parlio;

// The settings live in the fixture because a scene component is given a pointer to them, so they
// must last as long as the test uses the scene.
class ParlioTest : public LocalizedTest {
protected:
    ParlioTest() {
        const std::pair<std::string, std::string> titles[] = {{"en", "Play"},   {"fi", "Pelaa"}, {"pt_BR", "Jogar"},
                                                              {"ru", "Играть"}, {"hi", "शक्ति"},  {"ar", "\uFEFB"}};
        for (const auto& [id, title] : titles) {
            // Doubled braces are literal ones for fmt, so the English file holds
            // {"CONSENT_ACCEPT": "Play"}.
            WriteAsset("Parlio/" + id + ".json", fmt::format(R"({{"CONSENT_ACCEPT": "{}"}})", title));
            m_Settings.parlioLanguageData.emplace_back(id, "In " + id, "Parlio/" + id);
        }
        // Russian has a table and an entry, so a refusal to select it can come only from this
        // list.
        m_Settings.blockedLanguages = {"ru"};
    }

    Settings::ParlioSettings m_Settings;
};

// One start of the library: an empty Saved means that no preference is stored, and Expected is
// both the selected and the saved language.
struct Choice {
    std::string Saved;
    std::string Language;
    std::string Country;
    std::string Expected;
};

class ParlioChoiceTest : public ParlioTest, public testing::WithParamInterface<Choice> {};

TEST_P(ParlioChoiceTest, SelectsAndSavesTheLanguage) {
    const Choice& choice = GetParam();
    if (!choice.Saved.empty()) {
        PhPlayerPrefs::SetString(Parlio::SelectedUserLanguage, choice.Saved);
    }
    Platform::Locale::Install(choice.Language, choice.Country);
    Parlio::Init(m_Settings);
    EXPECT_EQ(Parlio::GetSelectedUserLanguage(), choice.Expected);
    EXPECT_EQ(PhPlayerPrefs::GetString(Parlio::SelectedUserLanguage), choice.Expected);
}

// Portuguese is matched with its country, so PT falls to en. "fil" must not pass for "fi". A saved
// hi beats the device's fi, but a saved ru is blocked and gives way to the device's language.
INSTANTIATE_TEST_SUITE_P(Devices, ParlioChoiceTest,
                         testing::Values(Choice{"", "pt", "BR", "pt_BR"}, Choice{"", "pt", "PT", "en"},
                                         Choice{"", "ru", "RU", "en"}, Choice{"", "fil", "PH", "en"},
                                         Choice{"hi", "fi", "FI", "hi"}, Choice{"ru", "fi", "FI", "fi"}),
                         [](const auto& info) { return std::to_string(info.index); });

TEST_F(ParlioTest, FailuresAreLoggedAndLeaveWhatWasThere) {
    m_Settings.parlioLanguageData.emplace_back("en", "Again", "Parlio/fi");
    m_Settings.parlioLanguageData.emplace_back("de", "Deutsch", "Parlio/absent");
    PhPlayerPrefs::SetString(Parlio::SelectedUserLanguage, "gone");
    Parlio::Init(m_Settings);
    EXPECT_TRUE(Logged.Has("Language id is repeated. LanguageId:en"));
    EXPECT_TRUE(Logged.Has("Language data in settings is null. LanguageId:gone)"));
    // The saved id has no entry, so no table was loaded and lookups answer with this text.
    EXPECT_EQ(Parlio::GetLocal(ParlioKeys::CONSENT_ACCEPT), "Parlio not initialised!");

    // "en" loads the first of its two entries, hence "Play" and not the Finnish text. "de" has an
    // entry but no file: it becomes the selected language while the English texts stay. "xx" has
    // no entry and changes nothing, so "de" is still selected afterwards.
    for (const char* id : {"en", "de", "xx"}) {
        Parlio::ChangeSelectedLanguageId(id);
    }
    EXPECT_EQ(Parlio::GetSelectedUserLanguage(), "de");
    EXPECT_TRUE(Logged.Has("Translation text asset is null."));
    EXPECT_EQ(Parlio::GetLocal(ParlioKeys::CONSENT_ACCEPT), "Play");
    EXPECT_EQ(Parlio::GetLocal(ParlioKeys::RATE_NO), "RATE_NO not found!");
}

TEST_F(ParlioTest, TextsWaitForTheLibraryAndThenFollowTheLanguage) {
    Object& screen = Build([&](Object& root) {
        Object& canvas = Kit::OverlayCanvas(root, "Canvas", 0);
        canvas.Add<ParlioInitialize>().parlioSettings = &m_Settings;
        canvas.Child("Title").Add<ParlioTmpText>(ParlioKeys::CONSENT_ACCEPT, Theme::CAPTION);
        Object& button = Kit::PillButton(canvas, "Hindi", Place::Centred(Theme::PILL_BUTTON), "").Owner();
        button.Add<Utils::LanguageButton>("hi").languageSelectButtonText = button.GetInChildren<Text>();
    });
    const Text& title = *screen.Find("Title")->Get<Text>();
    Step();
    EXPECT_EQ(title.Content, "Play");
    EXPECT_EQ(screen.Find("Label")->Get<Text>()->Content, "In hi");

    Tap(*screen.Find("Hindi"));
    EXPECT_EQ(title.Content, "शक्ति");
    // Hindi is set without the style's letter spacing; the return to English below must bring the
    // spacing back.
    EXPECT_EQ(title.Style.CharacterSpacing, 0);

    Parlio::ChangeSelectedLanguageId("ar");
    // The table holds the single joined glyph U+FEFB, and the title receives the two plain letters
    // it stands for.
    EXPECT_EQ(title.Content, "لا");
    EXPECT_TRUE(title.Style.RightToLeft);

    Parlio::ChangeSelectedLanguageId("en");
    EXPECT_EQ(title.Style.CharacterSpacing, Theme::CAPTION.CharacterSpacing);
    EXPECT_FALSE(title.Style.RightToLeft);
    EXPECT_THAT(Logged.Errors(), testing::IsEmpty());
}

using ShippedSceneTextsTest = StageTest;

TEST_F(ShippedSceneTextsTest, EveryLanguageHasEveryKey) {
    const auto& settings = *Resources::Load<Settings::ParlioSettings>(Settings::ParlioSettings::PATH);
    Parlio::Init(settings);
    for (const auto& language : settings.ParlioLanguageData()) {
        Parlio::ChangeSelectedLanguageId(language.LanguageId());
        // A table that fails to load leaves the previous texts in place, so the id stored inside
        // the table proves that the switch really happened before the keys are checked.
        EXPECT_EQ(Parlio::GetLocal(ParlioKeys::LANGUAGE_ID), language.LanguageId());
        EXPECT_THAT(ParlioKeys::AllKeys, testing::Each(testing::Truly(Parlio::IsKeyExist))) << language.LanguageId();
    }
}

} // namespace
