/*
 * Checks two separate text managers that both read tables of code~message lines, one for the
 * game's strings and one for the rating texts. Tables are written into a temporary content folder
 * before the first lookup, because the game's manager fixes its language then. The last test
 * follows the texts into labels, which fill once the stage steps.
 */
#include "framework/localization/localization_manager.h"
#include "framework/localization/localized_string.h"
#include "framework/localization/rating_localization.h"
#include "framework/prefs/ph_player_prefs.h"
#include "framework/ui/kit.h"
#include "tests/framework/localization/localized_test.h"

namespace {

using namespace PorthavenGames::Localization;
using RatingTexts = PorthavenGames::Utils::Localization::LocalizationManager;
using LocalizationTest = LocalizedTest;
using testing::Pair;

TEST(IdiomDataTest, KeepsTheFirstWholeLineOfEachCode) {
    IdiomData table;
    // Codes lose their spaces and are lowercased, even beyond ASCII, so TITLE and "ti tle" both
    // repeat "title" and are dropped. Lines without a tilde, code or message are skipped. The
    // split is at the first tilde, so "Ä~ b~c" gives " b~c", with its space.
    table.Parse("Title~Hello\nTITLE~Other\n\nti tle~Third\n~x\nx~\nno tilde\nÄ~ b~c");
    EXPECT_THAT(table.messageCodesToMessages, testing::UnorderedElementsAre(Pair("title", "Hello"), Pair("ä", " b~c")));
}

TEST_F(LocalizationTest, ChoosesThePreferenceThenTheDeviceThenEnglish) {
    for (const std::string language : {"de", "fr", "pt_BR"}) {
        WriteAsset("Strings/" + language + ".txt", "");
    }
    LanguageTables tables;
    tables.Load("Strings", LocalizationManager::validLanguages);
    // An unknown preference such as "xx" still lets the device's language and country choose
    // pt_BR, but not the language alone: de with DE then ends at en. English is chosen although it
    // has no table here.
    const std::array<std::string, 4> cases[] = {
        // preference, device language, device country, choice
        {"", "de", "AT", "de"},      {"", "pt", "BR", "pt_BR"}, {"fr", "de", "DE", "fr"},
        {"xx", "pt", "BR", "pt_BR"}, {"xx", "de", "DE", "en"},  {"", "sv", "SE", "en"},
    };
    for (const auto& [preference, language, country, choice] : cases) {
        // A case without a preference would otherwise inherit the one saved by the case before.
        PhPlayerPrefs::DeleteAll();
        if (!preference.empty()) {
            PhPlayerPrefs::SetString("Language", preference);
        }
        Platform::Locale::Install(language, country);
        EXPECT_EQ(tables.ChooseLanguage(), choice) << preference << " " << language;
    }
}

TEST_F(LocalizationTest, TheLanguageIsFixedAtFirstUseAndAMissingCodeDoesNotFallBack) {
    WriteAsset("Strings/en.txt", "LEVEL COMPLETE~Done\nSTAGE~Stage");
    Speak("de", "Level Complete~Geschafft\r\n");
    EXPECT_EQ(LocalizationManager::userLanguage(), "");
    EXPECT_EQ(LocalizationManager::GetMessage("levelcomplete"), "Geschafft");

    PhPlayerPrefs::SetString("Language", "en");
    // "Stage" exists in the English table, but German was fixed by the lookup above, so the new
    // preference changes nothing and the answer is the placeholder.
    EXPECT_EQ(LocalizationManager::GetMessage("Stage"), "?");
    EXPECT_TRUE(Logged.Has("Missing: Stage"));
    EXPECT_EQ(Logged.Count("2 languages detected; this device language is: de"), 1);
}

TEST_F(LocalizationTest, WithoutAnyTableEachManagerSaysSoInItsOwnWay) {
    EXPECT_EQ(LocalizationManager::GetMessage("LEVEL"), ".");
    EXPECT_EQ(RatingTexts::GetMessage("LEVEL"), "--localization error: language invalid--");
}

TEST_F(LocalizationTest, RatingTablesMergeAndCanBeForced) {
    WriteAsset("First/en.txt", "A~one\r\n");
    WriteAsset("Second/en.txt", "A~other\nB~two");
    WriteAsset("Second/fi.txt", "A~yksi");
    RatingTexts::AddLocalization("First");
    RatingTexts::AddLocalization("Second");
    // The first folder's text for A wins and the second adds only B. The carriage return stays
    // unless the second argument is true.
    EXPECT_EQ(RatingTexts::GetMessage("A"), "one\r");
    EXPECT_EQ(RatingTexts::GetMessage("A", true) + RatingTexts::GetMessage("B"), "onetwo");

    RatingTexts::ForceLanguage("fi");
    // There is no table for "da", so "fi" remains in force; B is absent from it and is not taken
    // from English.
    RatingTexts::ForceLanguage("da");
    EXPECT_EQ(RatingTexts::GetMessage("A") + RatingTexts::GetMessage("B"), "yksi?");
    EXPECT_TRUE(Logged.Has("Could not force da, code is not present"));
}

TEST_F(LocalizationTest, LabelsFillThemselvesWhenTheyStart) {
    Speak("fr", "LEVEL~Niveau\nDAYS~jours");
    Object& screen = Build([](Object& root) {
        Kit::LocalizedPillButton(root, "Play", {}, "LEVEL");
        Kit::WordsLabel(root, "Left", {}, {})
            .Owner()
            .Add<AppendedLocalizedString>(std::vector<Local>{{.Text = "3 "}, {.Localized = true, .Key = "DAYS"}});
    });
    Step();
    EXPECT_EQ(screen.Find("Label")->Get<Text>()->Content, "Niveau");
    EXPECT_EQ(screen.Find("Left")->Get<Text>()->Content, "3 jours");
}

} // namespace
