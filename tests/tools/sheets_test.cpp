/*
 * Checks that spreadsheet text turns into the right game data, and that a bad sheet changes
 * nothing. Small sheets go straight to the parsers' Read functions, palette downloads go through
 * the downloader object against a loopback server, and the import command runs on a temporary copy
 * of the shipped content. Faulty input is expected to give a complaint that starts with file and
 * line, and to leave the earlier data as it was. Run empties Out and Errors each time, so their
 * text must be checked before the next Run.
 */
#include "flow/data/persistent_data.h"
#include "platform/network/curl_http.h"
#include "platform/platform.h"
#include "tests/support/loopback_server.h"
#include "tests/support/source_root.h"
#include "tests/support/stage_test.h"
#include "tests/tools/tools_test.h"
#include "tools/sheets/collectibles_parsers.h"
#include "tools/sheets/color_palette_parser.h"
#include "tools/sheets/level_selector_colors_parser.h"
#include "tools/sheets/localized_notification_parser.h"
#include "tools/sheets/sheet_kinds.h"
#include "tools/sheets/story_parsers.h"

#include <random>
#include <regex>

namespace fs = std::filesystem;
using namespace Orvane;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

namespace {

// A file that cannot be read gives empty text, not an error, so a missing asset shows up only as a
// failed comparison with the import's result.
std::string Shipped(const fs::path& file) {
    return Platform::DiskFiles().Read(SourceRoot() / "content" / file).value_or("");
}

// The path is relative to a content folder, so it serves both the shipped tree, through Shipped,
// and a fixture's own copy, through Read.
std::string AssetPath(const Sheets::SheetKind& kind) {
    return fmt::format("assets/{0}.json", kind.Asset);
}

// Keeps the # and six digits, so whatever ToHex writes after them stays out of the comparisons.
// The digits are compared in upper case: a sheet's #00ff00 is expected as #00FF00.
std::string Hex(Color color) {
    return color.ToHex().substr(0, 7);
}

// Flattens the texts to pairs of language code and text, so that one ElementsAre checks their
// number, order and content together.
std::vector<std::pair<std::string, std::string>> Texts(const std::vector<Story::LocalizedText>& texts) {
    std::vector<std::pair<std::string, std::string>> pairs;
    for (const Story::LocalizedText& text : texts) {
        pairs.emplace_back(text.LanguageCode, text.Text);
    }
    return pairs;
}

using ShippedSheets = StageTest;

// The import of each shipped sheet must equal its shipped asset byte for byte, so a change to
// either one needs the other brought in line. Comparing inside EXPECT_TRUE makes a failure print
// the command to run instead of two whole files.
TEST_F(ShippedSheets, AreTheSourceOfTheirAssets) {
    for (const Sheets::SheetKind& kind : Sheets::SheetKinds()) {
        const std::string sheet = Shipped(fs::path("sheets") / kind.Sheet.File);
        EXPECT_TRUE(Sheets::ImportSheet(kind, sheet) == Shipped(AssetPath(kind)))
            << "run: orvane-tools import " << kind.Name;
    }
}

// Dawn is named twice with Dusk between: its red comes from the first block and its blue from the
// second, and both must land in one entry that stays ahead of Dusk. The unknown tag "a note" is
// skipped even though its third cell looks like a colour, and a Mood row may stop after two cells.
TEST(PaletteSheet, AMoodNamedAgainTakesMoreColoursInTheFirstEntry) {
    const ColorPalette palette = Sheets::ColorPaletteParser::Read("Tag,Paints,Colour\n"
                                                                  "Location,Forest,\n"
                                                                  "Mood,Dawn,\n"
                                                                  "Grid,dots,#FF0000\n"
                                                                  "Mood,Dusk\n"
                                                                  "Grid,,#00ff00\n"
                                                                  "a note,,#123\n"
                                                                  "Mood,Dawn\n"
                                                                  "Collectables,,blue\n");
    // An ASSERT, because the next line indexes the list and must not run when it is empty.
    ASSERT_EQ(palette.Locations.size(), 1);
    const Location& forest = palette.Locations[0];
    EXPECT_EQ(forest.Name, "Forest");
    std::vector<std::pair<std::string, std::vector<std::pair<std::string, std::string>>>> moods;
    for (const Mood& mood : forest.Moods) {
        // The reference points into the entry just added to moods. It stays valid through the
        // inner loop because moods grows again only on the next turn.
        auto& options = moods.emplace_back(mood.Name, std::vector<std::pair<std::string, std::string>>()).second;
        for (const Option& option : mood.Options) {
            options.emplace_back(option.Tag, Hex(option.Color));
        }
    }
    EXPECT_THAT(moods, ElementsAre(Pair("Dawn", ElementsAre(Pair("Grid", "#FF0000"), Pair("Collectables", "#0000FF"))),
                                   Pair("Dusk", ElementsAre(Pair("Grid", "#00FF00")))));
}

using StorySheets = StageTest;

// Rows are grouped by their story and level cells, not by being neighbours: the first and the last
// row are both story 0, level 2, and end up in one level. The input also mixes line endings, ends
// with a blank line, and has rows with fewer texts than the header has languages.
TEST_F(StorySheets, LinesGatherByStoryAndLevelInSheetOrder) {
    const std::vector<Story::Story> stories = Story::DialogueParser::Read("Story\tLevel\tCharacter\tEmotion\ten\tfr\r\n"
                                                                          "0\t2\tMira\tHappy\tOne, <b>two</b>\tUn\r\n"
                                                                          "0\t-1\tNarrator\tDefault\tThe end\r\n"
                                                                          "t\t1\tMira and Tace\tGleeful\tHi\n"
                                                                          "0\t2\tTace\tSad\tThree\n"
                                                                          "\n");
    ASSERT_EQ(stories.size(), 2);
    EXPECT_EQ(stories[0].ID, "0");
    // Levels stand in the order in which the sheet first names them, so 2 comes before -1; they
    // are not sorted by number.
    ASSERT_EQ(stories[0].Levels.size(), 2);
    const Story::StoryLevel& second = stories[0].Levels[0];
    EXPECT_EQ(second.ID, "2");
    ASSERT_EQ(second.Dialogues.size(), 2);
    EXPECT_EQ(second.Dialogues[0].Emotion, Story::Emotions::Happy);
    EXPECT_EQ(second.Dialogues[0].LevelNumber, 2);
    EXPECT_EQ(second.Dialogues[0].StoryID, "0");
    // Cells are split at tabs here, so the comma and the markup in the English text must come
    // through untouched.
    EXPECT_THAT(Texts(second.Dialogues[0].Localized), ElementsAre(Pair("en", "One, <b>two</b>"), Pair("fr", "Un")));
    EXPECT_EQ(second.Dialogues[1].Character, "Tace");
    EXPECT_EQ(stories[0].Levels[1].Dialogues[0].LevelNumber, Story::StoryLevel::STORY_END);
    // An emotion that is no member is logged, and the line kept.
    EXPECT_EQ(stories[1].Levels[0].Dialogues[0].Emotion, Story::Emotions::Default);
    EXPECT_TRUE(Logged.Has("No emotion with name: Gleeful"));
    Logged.Clear();
}

// The sheet owns the side, the colours and the texts, while the portraits belong to the character
// that is passed in. The second row ends one cell before the header does, which is accepted for a
// missing last language.
TEST_F(StorySheets, ASpeakerIsUpdatedAndKeepsThePortraitsSetByHand) {
    Story::Character mira{.CharacterID = "Mira", .EmotionImages = {{Story::Emotions::Sad, "portraits/mira_sad"}}};
    // German is not a column of the sheet, so this text must be gone after the update, which shows
    // that the texts are replaced and not merged.
    mira.AddLocalizedCharacter("de", "Mira");
    const std::string sheet = "ID,Who,Light,Which is,Dark,Side,en,fr\n"
                              "Mira,granddaughter,#F5A57A,,#2E1B2D,Right,Mira,Myra\n"
                              "Tace,heron,#7FD0D6,,#112A3C,Left,Tace\n";
    const std::vector<Story::Character> characters = Story::CharacterParser::Read(sheet, {mira});
    ASSERT_EQ(characters.size(), 2);
    const Story::Character& updated = characters[0];
    EXPECT_EQ(updated.Side, "Right");
    EXPECT_EQ(Hex(updated.GetLightColor()), "#F5A57A");
    EXPECT_EQ(Hex(updated.GetDarkColor()), "#2E1B2D");
    EXPECT_THAT(Texts(updated.LocalizedCharacters), ElementsAre(Pair("en", "Mira"), Pair("fr", "Myra")));
    // The one portrait set by hand keeps its place at the front, and the list is filled up to five
    // entries. A new character also gets five.
    ASSERT_EQ(updated.EmotionImages.size(), 5);
    EXPECT_EQ(updated.EmotionImages[0].Sprite, "portraits/mira_sad");
    EXPECT_EQ(characters[1].EmotionImages.size(), 5);
    // Feeds the result of the first read back in, as a repeated import would, to check that the
    // portrait survives that too.
    EXPECT_EQ(Story::CharacterParser::Read(sheet, characters)[0].EmotionImages[0].Sprite, "portraits/mira_sad");
}

// Rows belong to the last ID row above them. In a colour row the third cell is the top colour and
// the fifth the bottom one, and a row with an unknown tag is skipped.
TEST(CollectiblesSheets, ColoursAndPricesFollowTheirIdRows) {
    const Collectibles::CollectiblesData colors =
        Collectibles::CollectiblesColorPaletteParser::Read("Collectibles,,#33275C,,#15122F\r\n"
                                                           "ID,Quay\r\n"
                                                           "Locked,,#000001,,#000002\r\n"
                                                           "a note\r\n"
                                                           "Unlocked,,#000003,,#000004\r\n"
                                                           "Completed,,#000005,,#000006\r\n");
    EXPECT_EQ(colors.CollectiblesColor.ID, "Collectibles");
    EXPECT_EQ(Hex(colors.CollectiblesColor.BottomColor), "#15122F");
    ASSERT_EQ(colors.NumberOfPolaroids(), 1);
    const Collectibles::PolaroidData& quay = colors.PolaroidDatas[0];
    EXPECT_EQ(quay.ID, "Quay");
    EXPECT_EQ(Hex(quay.UnlockedColor.TopColor), "#000003");
    EXPECT_EQ(Hex(quay.CompletedColor.BottomColor), "#000006");

    // "Before,9" stands ahead of the first ID row and must be dropped, so A gets 3 and 5, and B
    // gets 4. Names such as x and y are not kept in the list of prices.
    const std::vector<Collectibles::PolaroidConfig> prices =
        Collectibles::CollectiblesConfigDownloader::Read("Polaroid,Price\nBefore,9\nID,A\nx,3\ny,5\nID,B\nz,4\n");
    ASSERT_EQ(prices.size(), 2);
    EXPECT_EQ(prices[0].ID, "A");
    EXPECT_THAT(prices[0].PolaroidElements, ElementsAre(3, 5));
    EXPECT_THAT(prices[1].PolaroidElements, ElementsAre(4));
}

/// The rows of a story's selector colours but its StoryBoard, a gradient, and its RoadMap_Line, a colour.
constexpr std::string_view SELECTOR_REST = "RoadMap_Background,,#171A45,to,#5A6CB8\n"
                                           "RoadMap_Elements,,#1B2052,to,#3D4A90\n"
                                           "RoadMap_Buttons,,#12153A,,\n"
                                           "RoadMap_PostProcess,,#FFC46B,,\n"
                                           "RoadMap_Buttons_Highlight,,#FFC46B,,\n";

// The fifth cell decides the kind of a row: filled it makes a gradient, empty a single colour. One
// RoadMap_Line row ends in a carriage return, which has to be stripped or its fifth cell would not
// count as empty.
TEST(SelectorSheet, AnEmptyFifthCellMakesASingleColour) {
    const std::vector<StoryColors> stories =
        LevelSelectorColorsParser::Read(fmt::format("Colour,Paints,Top,,Bottom\n"
                                                    "StoryID,t,,,\n"
                                                    "StoryBoard,,#171A45,to,#0B0B22\n"
                                                    "RoadMap_Line,,#8E9BDA,,\r\n"
                                                    "{0}"
                                                    "StoryID,0\n"
                                                    "StoryBoard,,#22143C,to,#120A26\n"
                                                    "RoadMap_Line,,#1B1238,,\n"
                                                    "{0}",
                                                    SELECTOR_REST));
    ASSERT_EQ(stories.size(), 2);
    EXPECT_EQ(stories[0].StoryID, "t");
    // StoryBoard and the two rows of SELECTOR_REST with a fifth cell make three gradients.
    // RoadMap_Line and the remaining three rows make the four colours checked below.
    ASSERT_EQ(stories[0].Gradients.size(), 3);
    EXPECT_EQ(Hex(stories[0].GetColorGradient("StoryBoard")->BottomColor), "#0B0B22");
    ASSERT_EQ(stories[0].Colors.size(), 4);
    EXPECT_EQ(Hex(*stories[0].GetColor("RoadMap_Line")), "#8E9BDA");
    EXPECT_EQ(Hex(*stories[1].GetColor("RoadMap_Line")), "#1B1238");
}

using NotificationSheet = StageTest;

// An empty cell still gives its language an entry, with empty text, so each text lists the
// languages of the header in column order. The blank line between the two texts is skipped.
TEST_F(NotificationSheet, EachTextHasEveryLanguageInColumnOrderAndAFaultKeepsTheTexts) {
    using Services::LocalizedNotificationParser;
    const std::vector<Services::LocalizedNotificationData> texts =
        LocalizedNotificationParser::Read("ID\ten\tfr\r\nlamp_title\tLamps\t\r\n\nlamp_body\tLit\tAllumées\n");
    ASSERT_EQ(texts.size(), 2);
    EXPECT_EQ(texts[0].Text.ID, "lamp_title");
    EXPECT_THAT(Texts(texts[0].Text.LocalizedNotifications), ElementsAre(Pair("en", "Lamps"), Pair("fr", "")));
    EXPECT_THAT(Texts(texts[1].Text.LocalizedNotifications), ElementsAre(Pair("en", "Lit"), Pair("fr", "Allumées")));

    // ProcessData writes to whatever the static Data points at, so the test lends it a local asset
    // that already holds both texts.
    Services::LocalizedNotifications asset{.LocalizedNotificationData = texts};
    LocalizedNotificationParser::Data = &asset;
    // A header with no text under it is a fault: ProcessData returns false, logs a single error,
    // and leaves the two texts in place.
    EXPECT_FALSE(LocalizedNotificationParser::ProcessData("ID\ten\n"));
    EXPECT_TRUE(Logged.Has("Data.LocalizedNotificationData.Count 2"));
    EXPECT_THAT(Logged.Errors(), ElementsAre("Problem with Notification Sheet : notifications.tsv:1: Notifications "
                                             "Sheet is empty or cannot be split properly."));
    EXPECT_EQ(asset.LocalizedNotificationData.size(), 2);
    Logged.Clear();

    // A good sheet replaces the whole list instead of adding to it, so two texts become one.
    EXPECT_TRUE(LocalizedNotificationParser::ProcessData("ID\ten\nlamp_title\tDusk\n"));
    EXPECT_TRUE(Logged.Has("No Issues found in Notification Sheet."));
    ASSERT_EQ(asset.LocalizedNotificationData.size(), 1);
    // Data is static and outlives the asset, a local of this test, so the pointer is cleared
    // before the asset goes.
    LocalizedNotificationParser::Data = nullptr;
}

/// The importers as the content pipeline runs them: from a download, through the downloader's object.
class SheetDownloads : public StageTest {
protected:
    // The shortest palette that imports: a colour row needs both a Location and a Mood above it.
    static constexpr std::string_view PALETTE = "Location,Forest\nMood,Dawn\nGrid,,#FF0000\n";

    // Installs the curl client and points the export address at the loopback server. Server is a
    // member, so it is already constructed when this body asks for its URL.
    SheetDownloads() {
        Platform::Http::Install<Platform::CurlHttp>();
        Platform::Settings::Install(Platform::TextTable{{"sheets_export", Server.Url("")}});
    }

    /// Serves the palette's sheet and imports it. False when the import did not end.
    bool Import(std::string sheet, int status = 200) {
        // The settings name no document for the palette, so the request goes to the parser's
        // default one, and the sheet has to be served under that path.
        Server.Serve(fmt::format("/spreadsheets/d/{0}/export", Sheets::ColorPaletteParser::SHEET.DefaultDocument),
                     std::move(sheet), status);
        Sheets::ColorPaletteParser::DownloadColorPallete();
        // A finished import lets go of the downloader, while a failed one shows as a logged error.
        // Both conditions are needed, since after a failed download the downloader stays.
        const auto ended = [this] { return !Sheets::ColorPaletteParser::Downloader.Get() || !Logged.Errors().empty(); };
        return WaitForNetwork(*this, ended, 5);
    }

    // The palette in memory as JSON text, so that a single string comparison shows whether
    // anything in it changed.
    std::string Palette() const { return Json::Write(*PersistentData::ColorPalette()); }

    LoopbackServer Server;
};

TEST_F(SheetDownloads, ReplaceTheAssetOnlyWhenEveryRowIsRead) {
    const std::string shipped = Palette();
    ASSERT_TRUE(Import("Location,Forest\nGrid,,#FF0000\n"));
    EXPECT_THAT(Logged.Errors(), ElementsAre("Problem with Color Palette sheet : palette.csv:2: a colour comes before "
                                             "the Location and Mood rows that it belongs to"));
    EXPECT_EQ(Palette(), shipped);
    // Import takes a logged error as the end of its wait, so the old error has to go first or the
    // next call would return before its download is done.
    Logged.Clear();

    ASSERT_TRUE(Import(std::string(PALETTE)));
    EXPECT_TRUE(Logged.Has("No Issues found in Color Palette sheet."));
    ASSERT_EQ(PersistentData::ColorPalette()->Locations.size(), 1);
    EXPECT_EQ(PersistentData::ColorPalette()->Locations[0].Name, "Forest");
}

// The HTTP error is logged first and the general failure after it. The downloader must still exist
// afterwards, so here the wait ends through the logged errors.
TEST_F(SheetDownloads, NoTextLeavesTheAssetAndTheDownloaderAlone) {
    const std::string shipped = Palette();
    ASSERT_TRUE(Import("", 404));
    EXPECT_THAT(Logged.Errors(), ElementsAre("...Download Error: HTTP 404", Sheets::DOWNLOAD_FAILED));
    EXPECT_TRUE(Sheets::ColorPaletteParser::Downloader.Get());
    EXPECT_EQ(Palette(), shipped);
    Logged.Clear();
}

using SheetImports = ShippedContentTest;

// Runs the whole command for each kind on the copied content. No settings are written, so the
// sheet comes from the copy's own file, and the output must consist of exactly these two lines.
TEST_F(SheetImports, EveryKindRewritesItsAssetAsItWas) {
    for (const Sheets::SheetKind& kind : Sheets::SheetKinds()) {
        const std::string before = Read(AssetPath(kind));
        ASSERT_EQ(Run({"import", std::string(kind.Name)}), 0) << Errors.str();
        EXPECT_EQ(Out.str(), fmt::format("Read {0}\nWrote {1}\n", kind.Sheet.File, AssetPath(kind)));
        EXPECT_TRUE(Read(AssetPath(kind)) == before) << kind.Name;
    }
    // A third argument names a file to read in place of the usual one under sheets; the asset
    // written is still the one of the kind.
    Write("elsewhere.csv", "Polaroid,Price\nID,Quay\nWindow,2\n");
    ASSERT_EQ(Run({"import", "collectibles-prices", (Content.Path / "elsewhere.csv").string()}), 0) << Errors.str();
    // The line breaks and spaces in the raw string are part of the comparison, so it must keep the
    // asset's indentation and not follow that of the code.
    EXPECT_THAT(Read("assets/Configs/Collectibles Config.json"), HasSubstr(R"("PolaroidElements": [
        2
      ])"));
}

TEST_F(SheetImports, AFaultIsNamedWithItsLineAndLeavesTheAssetAlone) {
    const std::string dialogues = "Story\tLevel\tCharacter\tEmotion\ten\n";
    const std::string characters = "ID,Who,Light,Which is,Dark,Side,en\n";
    const std::string colors = "Collectibles,,#33275C,,#15122F\n";
    const std::tuple<const char*, std::string, const char*> faults[]{
        {"palette", "Tag,Paints,Colour", "palette.csv:1: Color Palette Sheet is empty"},
        {"palette", "Location,Forest\nMood,Dawn\nGrid,\n", "palette.csv:3: this row has 2 cells, and needs 3"},
        {"palette", "Location,Forest\nMood,Dawn\nGrid,,#GG0000\n",
         "palette.csv:3: '#GG0000' in cell 3 is not a colour"},
        {"palette", "Mood,Dawn\nGrid,,#FF0000\n", "palette.csv:2: a colour comes before"},
        {"dialogues", dialogues + "t\t1\tMira\tHappy\n", "dialogues.tsv:2: this row has 4 cells, and needs 5"},
        {"dialogues", dialogues + "t\tone\tMira\tHappy\tHi\n", "dialogues.tsv:2: the level 'one' is not a number"},
        {"dialogues", dialogues + "t\t1\tMira\tHappy\tHi\tAh\n",
         "dialogues.tsv:2: this row has 6 cells, and the header"},
        {"characters", characters + "Mira,,#F5A57A,,#2E1B2D\n", "characters.csv:2: this row has 5 cells, and needs 6"},
        {"characters", characters + "Mira,,#F5A57A,,plum,Left,Mira\n", "characters.csv:2: 'plum' in cell 5"},
        {"collectibles-colors", "Collectibles,,#33275C\nID,Quay\n", "collectibles_colors.csv:1: this row has 3 cells"},
        {"collectibles-colors", colors + "Locked,,#000000,,#000000\n", "collectibles_colors.csv:2: a Locked row comes"},
        {"collectibles-colors", colors + "ID,Quay\nLocked,,#000000,,#000000\n",
         "collectibles_colors.csv:2: the polaroid Quay needs a Locked, an Unlocked and a Completed row"},
        {"collectibles-prices", "Polaroid,Price\nID,Quay\nWindow,five\n",
         "collectibles_prices.csv:3: the price 'five'"},
        {"collectibles-prices", "Polaroid,Price\nID,Quay\nWindow,0\n", "collectibles_prices.csv:3: the price '0'"},
        {"collectibles-prices", "Polaroid,Price\nID,Quay\nID,Heron\nWindow,3\n",
         "collectibles_prices.csv:2: the polaroid Quay has no prices"},
        {"selector-colors", "RoadMap_Line,,#8E9BDA,,\n\n", "selector_colors.csv:1: a colour comes before"},
        {"selector-colors", "StoryID,t\nRoadMap_Line,,#8E9BDA\n", "selector_colors.csv:2: this row has 3 cells"},
        // A damaged row reads as a note, and its story then lacks what it gave.
        {"selector-colors",
         fmt::format("StoryID,t\n9999,9999,9999,9999,9999\nRoadMap_Line,,#8E9BDA,,\n{0}", SELECTOR_REST),
         "selector_colors.csv:1: the story t has no StoryBoard row"},
        {"selector-colors",
         fmt::format("StoryID,t\nStoryBoard,,#171A45,to,#0B0B22\nRoadMap_Line,,#8E9BDA,,\n{0}StoryID,0\n{0}",
                     SELECTOR_REST),
         "selector_colors.csv:9: the story 0 has no StoryBoard row"},
        {"selector-colors",
         fmt::format("StoryID,t\nStoryBoard,,#171A45,to,#0B0B22\nRoadMap_Line,,#8E9BDA,,\n{0}RoadMap_Line,,#000000,,\n",
                     SELECTOR_REST),
         "selector_colors.csv:9: the story t already has a RoadMap_Line row"},
        {"notifications", "ID\ten\n", "notifications.tsv:1: Notifications Sheet is empty"},
        {"notifications", "ID\ten\tfr\nlamp_title\tLamps\n",
         "notifications.tsv:2: the header has 2 languages, and this text 1"},
        {"notifications", "ID\ten\n\tLamps\n", "notifications.tsv:2: a text has no id"},
        {"notifications", "ID\ten\nlamp\tLamps\nlamp\tLit\n", "notifications.tsv:3: the id lamp is taken"},
    };
    for (const auto& [kind, sheet, complaint] : faults) {
        // The result is dereferenced unchecked, so each kind in the table must be a name that
        // FindSheetKind knows.
        const Sheets::SheetKind& found = *Sheets::FindSheetKind(kind);
        const std::string before = Read(AssetPath(found));
        Write(fs::path("sheets") / found.Sheet.File, sheet);
        EXPECT_NE(Run({"import", kind}), 0) << sheet;
        EXPECT_THAT(Errors.str(), testing::StartsWith(fmt::format("orvane-tools: {0}", complaint)));
        // One line break means one complaint: the import reports a single fault and prints nothing
        // after it.
        EXPECT_EQ(std::ranges::count(Errors.str(), '\n'), 1) << Errors.str();
        EXPECT_TRUE(Read(AssetPath(found)) == before) << sheet;
    }
}

// Damages each kind's shipped sheet in the same six ways. The sheets are edited by line, so each
// needs at least three lines, and the second must begin with a cell that is not empty.
TEST_F(SheetImports, ASheetThatIsNoSheetFailsInEveryKindAndChangesNoByte) {
    std::string noise(400, ' ');
    // The fixed seed gives the same 400 bytes on each run, so a failure can be repeated. The cast
    // keeps the low byte of each number.
    std::ranges::generate(noise, [random = std::mt19937(21)]() mutable { return static_cast<char>(random()); });
    using Lines = std::vector<std::string>;
    // Puts a line break after each line, which undoes the splitting further down.
    const auto join = [](const Lines& lines) {
        std::string text;
        for (const std::string& line : lines) {
            text += line + '\n';
        }
        return text;
    };
    // Each entry holds a name for failure messages, a function that builds the bad sheet from the
    // good lines, and regular expressions for the line number and the problem. The noise entry
    // accepts any line and any problem. Functions that edit the lines take them by value, so the
    // next entry starts from the undamaged sheet.
    const std::tuple<const char*, std::function<std::string(Lines)>, const char*, const char*> malformed[] = {
        {"only the first row", [](const Lines& lines) { return lines[0] + '\n'; }, "1", "Sheet is empty"},
        {"the first row and blank ones", [](const Lines& lines) { return lines[0] + "\n\n\r\n"; }, "1",
         "the sheet gives no"},
        {"random bytes", [&](const Lines&) { return noise; }, "[0-9]+", ""},
        {"bytes that are not UTF-8",
         [&](Lines lines) {
             // 0xE2 opens a three-byte character, but 0x28 cannot continue one, so the third line
             // stops being UTF-8.
             lines[2] += "\xE2\x28\xA1";
             return join(lines);
         },
         "3", "is not UTF-8 text"},
        {"a NUL byte",
         [&](Lines lines) {
             // The arguments are position, count and character: one NUL goes in after the first
             // character, which keeps it inside cell 1.
             lines[1].insert(1, 1, '\0');
             return join(lines);
         },
         "2", "cell 1 holds the control character 0x00"},
        {"the first row twice",
         [&](Lines lines) {
             lines.insert(lines.begin(), lines[0]);
             return join(lines);
         },
         "2", "this row repeats the first"},
    };
    for (const Sheets::SheetKind& kind : Sheets::SheetKinds()) {
        const fs::path sheet = fs::path("sheets") / kind.Sheet.File;
        const std::string shipped = Read(sheet);
        Lines lines;
        for (const auto line : std::views::split(shipped, '\n')) {
            lines.emplace_back(line.begin(), line.end());
        }
        // Splitting text that ends in a line break leaves an empty last piece: "a\nb\n" gives a, b
        // and an empty one. Without this, join would add a blank line at the end.
        lines.pop_back();
        const std::string before = Read(AssetPath(kind));
        for (const auto& [fault, make, line, problem] : malformed) {
            Write(sheet, make(lines));
            EXPECT_NE(Run({"import", std::string(kind.Name)}), 0) << kind.Name << ", " << fault;
            // The file name goes into a regular expression, so its dot is escaped to match only a
            // dot.
            const std::string file = std::regex_replace(std::string(kind.Sheet.File), std::regex("\\."), "\\.");
            EXPECT_THAT(Errors.str(),
                        testing::MatchesRegex(fmt::format("orvane-tools: {0}:{1}: .*{2}.*\n", file, line, problem)))
                << kind.Name << ", " << fault;
            EXPECT_TRUE(Read(AssetPath(kind)) == before) << kind.Name << ", " << fault;
        }
    }
    // Another file than the usual is named as it was given.
    Write("elsewhere.csv", "Polaroid,Price\nID,Quay\nWindow,\x01\n");
    const std::string elsewhere = (Content.Path / "elsewhere.csv").string();
    EXPECT_NE(Run({"import", "collectibles-prices", elsewhere}), 0);
    EXPECT_EQ(Errors.str(), fmt::format("orvane-tools: {0}:3: cell 2 holds the control character 0x01\n", elsewhere));
}

// Good text, with tabs, line ends and characters of several bytes, gives no fault. The bad cases
// are a stray continuation byte, an overlong form, a surrogate, a value past the Unicode range,
// characters cut short, and control characters. Cells are counted from 1 by the separators before
// the fault, so "a,b," puts it in cell 3.
TEST(SheetText, FindsTheBytesThatAreNoText) {
    const std::pair<std::string_view, const char*> texts[] = {
        {"plain, \t tabbed\r\n", nullptr},
        {"ميرا,米拉,\xF0\x9F\x8F\xAE", nullptr},
        {"a,\x80", "cell 2 is not UTF-8 text"},
        {"a,b,\xC0\xAF", "cell 3 is not UTF-8 text"},
        {"\xED\xA0\x80", "cell 1 is not UTF-8 text"},
        {"\xF4\x90\x80\x80", "cell 1 is not UTF-8 text"},
        {"\xE2\x82", "cell 1 is not UTF-8 text"},
        {"\xE2\x82z", "cell 1 is not UTF-8 text"},
        {"a,\x1B[1m", "cell 2 holds the control character 0x1B"},
        {"\x7F", "cell 1 holds the control character 0x7F"},
    };
    for (const auto& [text, fault] : texts) {
        EXPECT_EQ(Sheets::TextFault(text, ','), fault ? std::optional<std::string>(fault) : std::nullopt) << text;
    }
    // The length is given because a view made from the literal alone would end at the NUL. With no
    // separator passed, the message speaks of the text and not of a cell.
    EXPECT_EQ(Sheets::TextFault(std::string_view("a,\0", 3)), "the text holds the control character 0x00");
}

// Three imports in a fixed order: the first downloads the sheet and keeps it, the second gets an
// HTTP error and fails, and the third cannot connect and falls back on what the first one kept.
// The fixture's own cache folder keeps this apart from the user's downloads.
TEST_F(SheetImports, ADownloadIsImportedAndKeptForWhenTheConnectionFails) {
    LoopbackServer server;
    const std::string sheet =
        fmt::format("StoryID,t\nStoryBoard,,#171A45,to,#0B0B22\nRoadMap_Line,,#123456,,\n{0}", SELECTOR_REST);
    server.Serve("/spreadsheets/d/Selector-Document_1/export", sheet);
    // The doubled braces are how fmt writes a single brace. The second setting names the document,
    // which has to match the path served above.
    SetSettings(
        fmt::format(R"({{"sheets_export": "{0}", "sheet_selector_colors": "Selector-Document_1"}})", server.Url("")));
    ASSERT_EQ(Run({"import", "selector-colors"}), 0) << Errors.str();
    EXPECT_THAT(Out.str(), HasSubstr("Read the download of selector_colors.csv"));
    // A download also replaces the sheet file in the content folder, not just the asset.
    EXPECT_EQ(Read("sheets/selector_colors.csv"), sheet);
    const std::string imported = Read("assets/Scriptable Objects/LevelSelector Color Data.json");
    EXPECT_THAT(imported, HasSubstr(R"({
          "ID": "RoadMap_Line",
          "Color": "#123456"
        })"));

    server.Serve("/spreadsheets/d/Selector-Document_1/export", "no such sheet", 404);
    EXPECT_NE(Run({"import", "selector-colors"}), 0);
    EXPECT_THAT(Errors.str(), HasSubstr("...Download Error: HTTP 404"));
    EXPECT_THAT(Errors.str(), HasSubstr(Sheets::DOWNLOAD_FAILED));

    // Empties the sheet file, so the text that the third import reads can only come from the kept
    // download.
    Write("sheets/selector_colors.csv", "");
    // This server is a temporary that is gone at the end of the statement, so nothing answers at
    // its address when Run connects. That is a failed connection, unlike the 404 above, which was
    // an answer and made the import fail.
    SetSettings(fmt::format(R"({{"sheets_export": "{0}", "sheet_selector_colors": "Selector-Document_1"}})",
                            LoopbackServer().Url("")));
    ASSERT_EQ(Run({"import", "selector-colors"}), 0) << Errors.str();
    EXPECT_EQ(Read("sheets/selector_colors.csv"), sheet);
    EXPECT_EQ(Read("assets/Scriptable Objects/LevelSelector Color Data.json"), imported);
}

} // namespace
