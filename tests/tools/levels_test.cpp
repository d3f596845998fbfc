/*
 * Compares the levels in the game's asset with a fresh import of their sources, then plays them,
 * first by the rules alone and then by pointer on a drawn board. The second half feeds the level
 * tools one small source with a single change at a time. A good source must be imported, printed
 * and solved; a spoilt one must be refused with the line at fault, and the asset written before
 * must stay as it was.
 */
#include "gameplay/rules/board.h"
#include "platform/storage/files.h"
#include "tests/player/board_test.h"
#include "tests/support/source_root.h"
#include "tests/tools/tools_test.h"
#include "tools/levels/level_importer.h"
#include "tools/levels/level_source.h"

#include <span>

using testing::HasSubstr;

namespace {

constexpr std::string_view ASSET = "assets/Game Data.json";

using ShippedLevels = StageTest;

TEST_F(ShippedLevels, AreWhatTheirSourcesGive) {
    // EXPECT_TRUE on the comparison keeps a mismatch from printing both whole texts; the message
    // gives the command to run instead.
    EXPECT_TRUE(Resources::ReadFile(ASSET) == ImportLevels()) << "run: orvane-tools import levels";
}

TEST_F(ShippedLevels, AreWonByTheirSolutionsWithThreeFirefliesEach) {
    for (const Package& pack : Resources::Load<GameData>(GameData::RESOURCE)->PackagesData.Packages) {
        // Both arms of the conditional become one temporary vector, which the loop keeps alive. A
        // pack that is not playable gives an empty one and is passed over.
        for (const GameplayData& level : pack.Playable ? pack.Levels : std::vector<GameplayData>()) {
            const Verdict verdict = PlaySolution(level.GridData, level.GuideData.Solution);
            EXPECT_TRUE(verdict.Won) << pack.ID << ", " << level.LevelNumber;
            EXPECT_EQ(verdict.Collected, pack.ID == LevelID::TUTORIAL_PACK ? 0 : 3)
                << pack.ID << ", " << level.LevelNumber;
        }
    }
}

// Plays through the drawn board what the test above plays by the rules alone. Each playable pack
// must hold at least three levels, because first(3) has that as its precondition.
TEST_F(ShippedLevels, AreWonTheSameWayByPointer) {
    DrawnBoard board(*this);
    for (const Package& pack : Resources::Load<GameData>(GameData::RESOURCE)->PackagesData.Packages) {
        if (!pack.Playable) {
            continue;
        }
        // The opening levels, which bring in the kinds one by one.
        for (const GameplayData& level : std::span(pack.Levels).first(3)) {
            // The trace adds the pack and level to failures raised inside the board's helpers too.
            SCOPED_TRACE(fmt::format("{0}, {1}", pack.ID, level.LevelNumber));
            board.Show(level, {pack.ID, level.LevelNumber});
            board.WaitForBoard();
            board.Solve();
            EXPECT_TRUE(GameplayController::Instance()->IsLevelComplete());
            EXPECT_TRUE(std::ranges::all_of(GridManager::Instance()->Fireflies(), &INode::IsWellConnected));
            Wait(2);
        }
    }
}

/// A pack that is not played, with one empty board of so many columns and rows.
std::string UnplayedBoard(int columns, int rows) {
    std::string source = "pack e unplayable\nlevel 1\nboard ";
    for (int column = 0; column < columns; ++column) {
        source += fmt::format(" {0}", column);
    }
    for (int row = rows - 1; row >= 0; --row) {
        source += fmt::format("\n{0}", row);
    }
    return source;
}

// The importer checks only the boards of a pack that is played, and a file of a few kilobytes can draw a million cells.
TEST(LevelSource, EveryBoardIsAtMostTheLargestThatTheGameLaysOut) {
    // The largest board is 7 by 11, so 77 nodes. The loop then goes one column past it, one row
    // past it, and far past it in both.
    EXPECT_EQ(
        ParsePack(UnplayedBoard(LARGEST_BOARD.x, LARGEST_BOARD.y), "e.txt").Levels[0].Level.GridData.NodeData.size(),
        LARGEST_BOARD.x * LARGEST_BOARD.y);
    for (const Int2 size : {LARGEST_BOARD + Int2(1, 0), LARGEST_BOARD + Int2(0, 1), Int2(600, 600)}) {
        EXPECT_THAT([&] { ParsePack(UnplayedBoard(size.x, size.y), "e.txt"); },
                    testing::ThrowsMessage<LevelSourceError>("e.txt:3: a board is at most 7 by 11"))
            << size.x << " by " << size.y;
    }
}

/// Runs the tools on a copy of what levels are made from.
class LevelTools : public ToolsTest {
protected:
    static constexpr std::string_view SOURCE = R"(pack a
level 7
mood      Terraces / Plum
backdrop  harbour_quay
dialogues one two
board  0   1   2   3
    1  .   . # W1  E  // a comment
           #
    0  S  (|)  W1
solution  R2 2,1 R)";

    // The assets folder is a real one, so that the import writes its asset here. Were it a link
    // like the others, the import would write into the source tree.
    LevelTools() {
        std::filesystem::create_directory(Content.Path / "assets");
        for (const char* part : {"backdrops", "pictures", "assets/Scriptable Objects"}) {
            std::filesystem::create_directory_symlink(SourceRoot() / "content" / part, Content.Path / part);
        }
    }

    /// Imports the source with one change made to it.
    int Import(std::string_view from = "", std::string_view to = "") {
        std::string source(SOURCE);
        source.replace(source.find(from), from.size(), to);
        Platform::DiskFiles().Replace(Content.Path / "levels/a.txt", source);
        return Run({"import", "levels"});
    }

    std::optional<std::string> Asset() const { return Platform::DiskFiles().Read(Content.Path / ASSET); }
};

TEST_F(LevelTools, ImportADrawingAndPrintItAsOneLine) {
    ASSERT_EQ(Import(), 0) << Errors.str();
    ASSERT_EQ(Run({"levels", "a"}), 0);
    EXPECT_EQ(std::ranges::count(Out.str(), '\n'), 1);
    EXPECT_THAT(Out.str(), testing::StartsWith(R"({"LevelNumber":7,"GridData":{"GridWidth":4,"GridHeight":2,)"));
    // The walls to the right of 1,1 and below it leave one way out, to 0,1.
    EXPECT_THAT(Out.str(), HasSubstr(R"({"Position":[1,1],"Type":0,"PointingDirections":[],"NavDirections":[4],)"));
    EXPECT_THAT(Out.str(), HasSubstr(R"("LocationID":1,"MoodID":1,"Presets":[{"Category":)"));
    EXPECT_THAT(Out.str(), HasSubstr(R"("Dialogues":[{"ID":"one"},{"ID":"two"}]},"GuideData":{"Solution":[{"x":0,)"));

    EXPECT_NE(Run({"levels", "b"}), 0);
    EXPECT_EQ(Errors.str(), "orvane-tools: there is no pack \"b\"\n");
}

TEST_F(LevelTools, SolveTheSourcesWithNoImport) {
    Platform::DiskFiles().Replace(Content.Path / "levels/a.txt", SOURCE);
    // The one win takes four moves: two steps, the jump and the last step. The board has no
    // firefly to miss, so the first two counts agree.
    const std::string row = "a-7         1      1      0      4      4           1  (-) W tap      .\n";
    ASSERT_EQ(Run({"levels", "a", "--solve"}), 0) << Errors.str();
    EXPECT_THAT(Out.str(), testing::StartsWith("level    wins    all   miss  short   long wrong turns"));
    EXPECT_THAT(Out.str(), testing::EndsWith(row));
    ASSERT_EQ(Run({"levels", "--solve", "--file", (Content.Path / "levels/a.txt").string(), "--level", "7"}), 0);
    EXPECT_THAT(Out.str(), testing::EndsWith(row));

    EXPECT_NE(Run({"levels", "a", "--solve", "--level", "8"}), 0);
    EXPECT_EQ(Errors.str(), "orvane-tools: no level of the sources matches\n");
}

// The solver takes the board as the importer would, and names the level's line when it cannot.
TEST_F(LevelTools, SolveNoBoardThatTheImportRefuses) {
    // The changes give no start, two starts and no end.
    const std::pair<std::string_view, std::string_view> boards[]{
        {"0  S", "0  ."},
        {"1  .", "1  S"},
        {"W1  E", "W1  ."},
    };
    for (const auto& [from, to] : boards) {
        // Without the solution line, the refusal has to come from the board itself.
        std::string source(SOURCE.substr(0, SOURCE.find("solution")));
        source.replace(source.find(from), from.size(), to);
        Platform::DiskFiles().Replace(Content.Path / "levels/a.txt", source);
        EXPECT_NE(Run({"levels", "a", "--solve"}), 0) << to;
        EXPECT_THAT(Errors.str(), testing::StartsWith("orvane-tools: a.txt:2: a board has exactly one")) << to;
    }
}

TEST_F(LevelTools, AFaultIsNamedWithItsLineAndLeavesTheAssetAlone) {
    // A first good import gives the asset that each fault must leave unchanged.
    ASSERT_EQ(Import(), 0) << Errors.str();
    const std::optional<std::string> before = Asset();
    const std::tuple<const char*, const char*, const char*> faults[]{
        {"pack a", "", "2: a file begins"},
        {"level 7", "level seven", "2: expected 'level NUMBER'"},
        {"Plum", "Prune", "3: the palette has no"},
        {"harbour_quay", "nowhere", "4: "},
        {"dialogues", "dialog", "5: expected mood"},
        {"0   1   2", "0   2   1", "6: the columns"},
        {"1  .", "1\t.", "7: a tab"},
        {"1  .", "2  .", "7: this should be row 1"},
        {"  E ", "   E", "7: 'E' does not stand"},
        {"(|)", "(+)", "9: '(+)' is not a cell"},
        {"W1  E", "W2  E", "2: Wifi group 1 needs two"},
        {"W1  E", "W1  .", "2: a board has exactly one End"},
        {"1  .", "1  *", "10: the solution collects 0 of 1"},
        {"R2", "R9", "10: 'R9' leaves the board"},
        {"R2", "right", "10: 'right' is not a move"},
        {"R2", "U R2", "10: the line cannot go from 1,1 to 2,1"},
        {"2,1 R", "2,1", "10: the solution stops short"},
        {"2,1 R", "2,1 R\nlevel 7", "11: the pack already has"},
    };
    for (const auto& [from, to, complaint] : faults) {
        EXPECT_NE(Import(from, to), 0) << to;
        EXPECT_THAT(Errors.str(), HasSubstr(fmt::format("a.txt:{0}", complaint)));
        EXPECT_TRUE(Asset() == before) << to;
    }

    // A pack may begin at 7, as the source does, but 9 straight after 7 leaves a gap. The new
    // heading has the old one's seven characters.
    std::string skipping(SOURCE.substr(SOURCE.find("level 7")));
    skipping.replace(0, 7, "level 9");
    EXPECT_NE(Import("2,1 R", "2,1 R\n" + skipping), 0);
    EXPECT_THAT(Errors.str(), HasSubstr("pack a has no level 8"));
    EXPECT_TRUE(Asset() == before);
}

} // namespace
