// The rules that the campaign's levels keep as a whole, read straight from their sources.

#include "gameplay/rules/board.h"
#include "platform/storage/files.h"
#include "tests/support/source_root.h"
#include "tools/levels/level_importer.h"
#include "tools/levels/level_solver.h"
#include "tools/levels/level_source.h"

#include <gmock/gmock.h>

#include <numeric>

namespace {

struct CampaignLevel {
    std::string Name;
    std::string Pack;
    GameplayData Level;

    const GridData& Grid() const { return Level.GridData; }
    // The tutorial has looser rules: its levels need neither three fireflies nor a board without a
    // star.
    bool IsStory() const { return Pack != LevelID::TUTORIAL_PACK; }
};

// Each pack's ID and its number of levels. The list also decides which packs Campaign() takes in,
// so a pack that is missing here is not checked by any test below. A new level needs its pack's
// number raised.
const std::vector<std::pair<std::string, int>> PACK_SIZES{{"t", 4}, {"0", 10}, {"1", 30}, {"2", 30}};

/// The levels of the campaign's packs, in the order that they are played.
const std::vector<CampaignLevel>& Campaign() {
    // Read once, at the first call, and kept until the program ends, so references to the levels
    // stay good between tests.
    static const std::vector<CampaignLevel> levels = [] {
        std::vector<CampaignLevel> all;
        for (const std::filesystem::path& file : SourceFiles(SourceRoot() / "content" / "levels")) {
            // A file that cannot be read counts as empty text.
            const PackSource pack = ParsePack(Platform::DiskFiles().Read(file).value_or(""), file.filename().string());
            const bool inCampaign =
                std::ranges::find(PACK_SIZES, pack.ID, &std::pair<std::string, int>::first) != PACK_SIZES.end();
            // A pack that is not in the list gives an empty vector, and so adds nothing.
            for (const LevelSource& source : inCampaign ? pack.Levels : std::vector<LevelSource>()) {
                all.push_back(
                    {fmt::format("{0}-{1} ({2})", pack.ID, source.Level.LevelNumber, file.filename().string()), pack.ID,
                     source.Level});
            }
        }
        return all;
    }();
    return levels;
}

int Count(const GridData& grid, NodeType type) {
    return static_cast<int>(std::ranges::count(grid.NodeData, type, &NodeData::Type));
}

TEST(Campaign, HasEveryLevelOfEachPack) {
    for (const auto& [pack, size] : PACK_SIZES) {
        std::vector<int> numbers;
        for (const CampaignLevel& level : Campaign()) {
            if (level.Pack == pack) {
                numbers.push_back(level.Level.LevelNumber);
            }
        }
        // Files may hold the levels in any order. Once sorted, a gap, a repeat or an extra level
        // all show as a difference: 1, 2, 2, 4 is not 1, 2, 3, 4.
        std::ranges::sort(numbers);
        std::vector<int> wanted(size);
        std::iota(wanted.begin(), wanted.end(), 1);
        EXPECT_EQ(numbers, wanted) << "pack " << pack << " should have levels 1 to " << size;
    }
}

TEST(Campaign, StoryLevelsHaveThreeFirefliesAndAreWonWithAll) {
    for (const CampaignLevel& level : Campaign()) {
        // The solution is played by the rules of the board, so a level whose board was changed
        // without its solution fails here.
        const Verdict verdict = PlaySolution(level.Grid(), level.Level.GuideData.Solution);
        EXPECT_TRUE(verdict.Won) << level.Name << ": its solution does not win";
        if (level.IsStory()) {
            EXPECT_EQ(Count(level.Grid(), NodeType::Firefly), 3) << level.Name << ": fireflies on the board";
            EXPECT_EQ(verdict.Collected, 3) << level.Name << ": fireflies that its solution collects";
        }
    }
}

Direction Mirrored(Direction side) {
    return side == Direction::Left ? Direction::Right : side == Direction::Right ? Direction::Left : side;
}

/// A quarter turn clockwise.
Direction Turned(Direction side) {
    // The rotator turns a list of sides, so the one side goes in as a list and comes out as its
    // first item.
    Directions sides{side};
    return Rotator::Rotate(sides).front();
}

/// The board turned a number of quarter turns clockwise, after a mirror left to right if asked, and cropped to the
/// cells that are not holes: as text, the same for two boards that are alike.
std::string Shape(const GridData& grid, int turns, bool mirrored) {
    // A copy of what moves and turns with the board. The type and the group do not change, so they
    // are read through the pointer, and the grid must outlive the cells.
    struct Cell {
        Int2 At;
        const NodeData* Data;
        Directions Pointing;
        Directions Nav;
    };
    std::vector<Cell> cells;
    for (const NodeData& data : grid.NodeData) {
        if (data.Type != NodeType::Disabled) {
            cells.push_back({{data.Position[0], data.Position[1]}, &data, data.PointingDirections, data.NavDirections});
        }
    }
    // Place and sides must change together, or the arms of a cell would no longer point at the
    // same neighbours.
    const auto transform = [&](auto move, auto turn) {
        for (Cell& cell : cells) {
            cell.At = move(cell.At);
            std::ranges::transform(cell.Pointing, cell.Pointing.begin(), turn);
            std::ranges::transform(cell.Nav, cell.Nav.begin(), turn);
        }
    };
    Int2 size(grid.GridWidth, grid.GridHeight);
    if (mirrored) {
        // On a board 5 wide, column 0 goes to column 4 and column 2 stays.
        transform([&](Int2 at) { return Int2(size.x - 1 - at.x, at.y); }, Mirrored);
    }
    for (int turn = 0; turn < turns; ++turn) {
        // On a board 5 wide and 2 high, (0, 0) goes to (0, 4) and (4, 1) to (1, 0). The board is
        // then 2 wide and 5 high, so the size is swapped after the cells have moved, ready for the
        // next turn.
        transform([&](Int2 at) { return Int2(at.y, size.x - 1 - at.x); }, Turned);
        size = {size.y, size.x};
    }
    // Starts at the largest size and shrinks to the lowest x and y in use. Taking it off each
    // place below makes a board's margins of holes irrelevant.
    Int2 corner(LARGEST_BOARD);
    for (const Cell& cell : cells) {
        corner = glm::min(corner, cell.At);
    }
    // A turn changes the order in which the cells come, so they are put in order by column and
    // then by row.
    std::ranges::sort(
        cells, [](const Cell& a, const Cell& b) { return std::pair(a.At.x, a.At.y) < std::pair(b.At.x, b.At.y); });
    // Groups are told apart by where they first appear, not by their numbers.
    std::map<std::pair<NodeType, int>, int> groups;
    const auto digits = [](const Directions& sides) {
        std::string text;
        for (const Direction side : sides) {
            text += static_cast<char>('0' + static_cast<int>(side));
        }
        return text;
    };
    std::string text;
    for (Cell& cell : cells) {
        // For this one type the order of the pointing sides is part of the shape and is kept. For
        // the others it means nothing, and a turn may change it, so it is sorted away.
        if (cell.Data->Type != NodeType::TwoArmStraightD) {
            std::ranges::sort(cell.Pointing);
        }
        std::ranges::sort(cell.Nav);
        // The size is taken before the new entry goes in, so the first key gets 0 and the next 1.
        // Two groups of one type numbered 7 and 3, met first and in that order, become 0 and 1,
        // just as 1 and 2 would.
        const auto group = groups.try_emplace({cell.Data->Type, cell.Data->WifiIndex}, std::ssize(groups)).first;
        text += fmt::format("{0},{1} {2} {3} {4} {5};", cell.At.x - corner.x, cell.At.y - corner.y,
                            static_cast<int>(cell.Data->Type), digits(cell.Pointing), digits(cell.Nav),
                            cell.Data->WifiIndex == NO_GROUP ? -1 : group->second);
    }
    return text;
}

TEST(Campaign, HasNoTwoBoardsAlikeMirroredOrTurned) {
    std::map<std::string, std::string> seen;
    for (const CampaignLevel& level : Campaign()) {
        std::string shape;
        for (int turns = 0; turns < 4; ++turns) {
            for (const bool mirrored : {false, true}) {
                // Four turns, each with and without the mirror, give eight texts. Boards that are
                // alike have the same eight, so the greatest of them serves as a common key.
                shape = std::max(shape, Shape(level.Grid(), turns, mirrored));
            }
        }
        // An entry that is already there is left as it was, so the message names the earlier
        // level.
        const auto [first, isNew] = seen.try_emplace(shape, level.Name);
        EXPECT_TRUE(isNew) << level.Name << " has the board of " << first->second << ", mirrored or turned";
    }
}

TEST(Campaign, UsesEveryKindButTheStarInFourLevels) {
    for (const CellKind& kind : CellKinds()) {
        if (kind.Sign == "$") {
            continue;
        }
        // Counts levels, not cells: a kind that appears ten times on one board counts once.
        // Tutorial levels count too.
        const auto levels =
            std::ranges::count_if(Campaign(), [&](const CampaignLevel& level) { return kind.IsOn(level.Grid()); });
        EXPECT_GE(levels, 4) << "'" << kind.Sign << "' is used in " << levels << " levels, not four";
    }
    const CellKind& star = *std::ranges::find(CellKinds(), "$", &CellKind::Sign);
    for (const CampaignLevel& level : Campaign()) {
        EXPECT_FALSE(level.IsStory() && star.IsOn(level.Grid()))
            << level.Name << " has a star, which is for infinite mode";
    }
}

} // namespace
