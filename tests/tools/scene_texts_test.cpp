/*
 * Follows the scene texts from one JSON sheet, with a member for each language, to a file per
 * language and then to a C++ header of keys. The scene-texts command reads the sheet from the
 * content folder or fetches it from a web application, played here by a loopback server. The
 * scene-keys command makes its header from the English file alone. Tests take a snapshot of the
 * language files before a faulty run and compare it afterwards, since a refused sheet may change
 * none of them.
 */
#include "tests/support/loopback_server.h"
#include "tests/tools/tools_test.h"

#include <gmock/gmock.h>

#include <random>

namespace fs = std::filesystem;
using namespace std::literals;
using testing::HasSubstr;

namespace {

class SceneTextCommands : public ShippedContentTest {
protected:
    /// Every scene text, by file.
    std::map<std::string, std::string> SceneTexts() const {
        std::map<std::string, std::string> texts;
        for (const auto& entry : fs::directory_iterator(Content.Path / "assets/Parlio")) {
            texts[entry.path().filename().string()] = Read(entry.path());
        }
        return texts;
    }
    /// Scene texts in English and French alone, from `deployment`.
    void TwoLanguages(std::string_view deployment = "") const {
        Write("assets/Parlio Settings.json", fmt::format(R"({{"parlioLanguageData": [
  {{"languageId": "en", "languageUI": "English", "languageTranslations": "Parlio/en"}},
  {{"languageId": "fr", "languageUI": "Français", "languageTranslations": "Parlio/fr"}}
], "deploymentId": "{0}"}})",
                                                         deployment));
    }
};

TEST_F(SceneTextCommands, MakeTheShippedTextsFromTheShippedSheetAndTheShippedHeaderFromThem) {
    const std::map<std::string, std::string> shipped = SceneTexts();
    // With the folder gone, the command has to make it and every file in it; no old file can pass
    // for a new one.
    fs::remove_all(Content.Path / "assets/Parlio");
    ASSERT_EQ(Run({"scene-texts"}), 0) << Errors.str();
    EXPECT_THAT(Out.str(), testing::StartsWith("Read scene_texts.json\nWrote assets/Parlio/en.json\n"));
    EXPECT_TRUE(SceneTexts() == shipped) << "run: orvane-tools scene-texts";

    // The header is made in a folder of its own, so the one in the source tree stays as it is for
    // the comparison.
    const TempFolder header;
    ASSERT_EQ(Run({"scene-keys", header.Path.string()}), 0) << Errors.str();
    EXPECT_EQ(Out.str(), fmt::format("Wrote {0}\n", (header.Path / "parlio_keys.h").string()));
    EXPECT_TRUE(Platform::DiskFiles().Read(header.Path / "parlio_keys.h") ==
                Platform::DiskFiles().Read(SourceRoot() / "framework/localization/parlio_keys.h"))
        << "run: orvane-tools scene-keys";
}

TEST_F(SceneTextCommands, TakeTheSheetFromTheWebApplicationAndKeepIt) {
    // French has its keys in the other order on purpose: the written fr.json must follow English,
    // with TITLE before BYE.
    const std::string sheet = "{\"en\": {\"TITLE\": \"Hello\", \"BYE\": \"Bye\"},\n"
                              " \"fr\": {\"BYE\": \"Salut\", \"TITLE\": \"Bonjour\"}}\n";
    LoopbackServer server;
    server.Serve("/macros/s/Deployment-1/exec", sheet);
    // The setting holds just the server's base address. The command adds the path, in which the
    // deployment id from the language settings is one part.
    SetSettings(fmt::format(R"({{"sheets_web_app": "{0}"}})", server.Url("")));
    TwoLanguages("Deployment-1");
    ASSERT_EQ(Run({"scene-texts"}), 0) << Errors.str();
    EXPECT_EQ(Out.str(), "Wrote sheets/scene_texts.json\nRead the download of scene_texts.json\n"
                         "Wrote assets/Parlio/en.json\nWrote assets/Parlio/fr.json\n");
    // The download is kept byte for byte, with its own spacing and key order.
    EXPECT_EQ(Read("sheets/scene_texts.json"), sheet);
    // Every language in the order of the editor's.
    EXPECT_EQ(Read("assets/Parlio/fr.json"), "{\n  \"TITLE\": \"Bonjour\",\n  \"BYE\": \"Salut\"\n}\n");
    const TempFolder header;
    ASSERT_EQ(Run({"scene-keys", header.Path.string()}), 0) << Errors.str();
    EXPECT_THAT(Platform::DiskFiles().Read(header.Path / "parlio_keys.h").value_or(""),
                HasSubstr("    static constexpr std::string_view TITLE = \"TITLE\";\n"
                          "    static constexpr std::string_view BYE = \"BYE\";\n"));

    const std::map<std::string, std::string> before = SceneTexts();
    // The server now refuses the same address. The sheet kept from the first run does not stand in
    // for the download: the command fails, and both the sheet and the texts stay.
    server.Serve("/macros/s/Deployment-1/exec", "gone", 404);
    EXPECT_NE(Run({"scene-texts"}), 0);
    EXPECT_EQ(Errors.str(), "orvane-tools: the sheet Prod of the scene texts could not be downloaded\n");
    EXPECT_EQ(Read("sheets/scene_texts.json"), sheet);
    EXPECT_TRUE(SceneTexts() == before);
    // One request for each run of scene-texts: the failed one is not tried again, and scene-keys
    // asks for nothing.
    EXPECT_EQ(server.Requests("/macros/s/Deployment-1/exec"), 2);
}

TEST_F(SceneTextCommands, AMalformedSheetIsNamedWithItsLineAndChangesNoText) {
    TwoLanguages();
    std::string noise(300, ' ');
    // The fixed seed gives the same 300 bytes in every run, so a failure can be repeated.
    std::ranges::generate(noise, [random = std::mt19937(22)]() mutable { return static_cast<char>(random()); });
    const std::pair<std::string, const char*> sheets[] = {
        {"{\"en\": {\"A\": \"a\"},\n \"fr\": {\"A\": \"b\"\n", "3: this is not JSON text"},
        {noise, "1: the text is not UTF-8 text"},
        {"[]", "1: this is no object with a member for each language"},
        {"{}", "1: the editor's language en has no texts"},
        {"{\"en\": {\"A\": \"a\"}}", "1: the language fr of the settings has no texts"},
        {"{\"en\": {\"A\": \"a\"},\n \"de\": {\"A\": \"b\"}}", "2: the settings have no language de"},
        {"{\"en\": {\"A\": \"a\"},\n \"fr\": {}}", "2: fr holds no texts"},
        {"{\"en\": {\"A\": \"a\", \"B\": \"b\"},\n \"fr\": {\"A\": \"b\"}}", "2: fr has no text for B"},
        {"{\"en\": {\"A\": \"a\"},\n \"fr\": {\"A\": \"b\",\n  \"C\": \"c\"}}",
         "3: fr has the key C, which en has not"},
        {"{\"en\": {\"A\": \"a\"},\n \"fr\": {\"A\": 2}}", "2: the text of A in fr is no string"},
        {"{\"en\": {\"A\": \"a\"},\n \"fr\": {\"A\": \"b\",\n  \"A\": \"c\"}}", "3: fr/A is there twice"},
        {"{\"en\": {\"A\": \"a\"},\n \"fr\": {\"A\": \"b\\u0000\"}}", "2: A in fr: the text holds the control "
                                                                      "character 0x00"},
        {std::string("{\"en\": {\"A\": \"a\"},\n \"fr\": {\"A\": \"b\0\"}}"sv), "2: the text holds the control"},
        // A key that the header could not hold, found where it is written even with escapes in it.
        {"{\"en\": {\"A\": \"a\",\n  \"9LIVES\": \"b\"},\n \"fr\": {\"A\": \"b\", \"9LIVES\": \"c\"}}",
         "2: the key \"9LIVES\" of en makes no name"},
        {"{\"en\": {\"A\": \"a\",\n  \"B\\\"; //\\n#\": \"b\"},\n \"fr\": {\"A\": \"b\", \"B\\\"; //\\n#\": \"c\"}}",
         "2: the key \"B\\\"; //\\n#\" of en makes no name"},
    };
    const std::map<std::string, std::string> before = SceneTexts();
    for (const auto& [sheet, fault] : sheets) {
        Write("sheets/scene_texts.json", sheet);
        EXPECT_NE(Run({"scene-texts"}), 0) << sheet;
        EXPECT_THAT(Errors.str(), testing::StartsWith(fmt::format("orvane-tools: scene_texts.json:{0}", fault)));
        // The complaint must fit on one line, even when it quotes a key that has a line break in
        // it.
        EXPECT_EQ(std::ranges::count(Errors.str(), '\n'), 1) << Errors.str();
        EXPECT_TRUE(SceneTexts() == before) << sheet;
    }

    // The settings may not put a language's texts outside the assets.
    Write("assets/Parlio Settings.json", R"({"parlioLanguageData": [
  {"languageId": "en", "languageUI": "English", "languageTranslations": "Parlio/en"},
  {"languageId": "fr", "languageUI": "Français", "languageTranslations": "Parlio/../../sheets/fr"}]})");
    // The sheet itself is good, so the path alone is at fault. From the assets,
    // "Parlio/../../sheets/fr" climbs out to sheets/fr.json beside them, which must not appear.
    Write("sheets/scene_texts.json", R"({"en": {"A": "a"}, "fr": {"A": "b"}})");
    EXPECT_NE(Run({"scene-texts"}), 0);
    EXPECT_THAT(Errors.str(), HasSubstr("the settings put the texts of fr outside the assets"));
    EXPECT_FALSE(fs::exists(Content.Path / "sheets/fr.json"));
    EXPECT_TRUE(SceneTexts() == before);
}

TEST_F(SceneTextCommands, TheHeaderIsMadeOnlyFromKeysThatMakeNames) {
    const TempFolder header;
    // English is enough here, since the header is made from en.json. A key has to serve as a C++
    // name, which "two words" cannot.
    const std::pair<std::string, const char*> texts[] = {
        {"{\"A\": \"a\",\n \"A\": \"b\"}", "orvane-tools: assets/Parlio/en.json:2: A is there twice"},
        {"{\"two words\": \"a\"}", "orvane-tools: assets/Parlio/en.json: The key \"two words\" makes no name"},
        {"{}", "orvane-tools: assets/Parlio/en.json:1: this is no object of texts"},
    };
    for (const auto& [text, fault] : texts) {
        Write("assets/Parlio/en.json", text);
        EXPECT_NE(Run({"scene-keys", header.Path.string()}), 0) << text;
        // The whole of Errors is compared, so a second complaint or text left from the round
        // before would fail.
        EXPECT_EQ(Errors.str(), fmt::format("{0}\n", fault));
        // The keys are checked before anything is written, so no half-made header stays behind.
        EXPECT_TRUE(fs::is_empty(header.Path)) << text;
    }
    // With good texts again, the missing folder is the one thing wrong; the command does not
    // create it.
    Write("assets/Parlio/en.json", "{\"A\": \"a\"}");
    EXPECT_NE(Run({"scene-keys", (header.Path / "missing").string()}), 0);
    EXPECT_THAT(Errors.str(), HasSubstr("there is no folder"));
}

} // namespace
