/*
 * Holds the table of cell kinds together with the things that depend on it: the list of types, the
 * cell templates, the pictures and the written guide. Most tests walk NODE_TYPES and compare each
 * type's row from KindOf with another source for the same facts. The last test reads the project's
 * own source text, finds the files that name a kind and requires the guide's recipe to mention
 * each of them.
 */
#include "gameplay/content/node_type.h"

#include "gameplay/rules/cell_state.h"
#include "tests/support/source_root.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>

namespace {

// A file that cannot be opened reads as empty text, so a caller has to notice that by itself.
std::string TextOf(const std::filesystem::path& file) {
    std::ifstream stream(file);
    return {std::istreambuf_iterator<char>(stream), {}};
}

/// Whether the source names one kind or another: "NodeType::Wifi", or a bare "Wifi" below "using enum NodeType".
bool NamesAKind(const std::string& text) {
    const bool bare = text.find("using enum NodeType") != std::string::npos;
    for (const NodeType type : NODE_TYPES) {
        const std::string name(KindOf(type).Name);
        // A bare name does not count after a word character, a colon, a dot, an arrow or a quote,
        // so a member called Wifi or the string "Wifi" is passed over. The closing word boundary
        // keeps a kind from matching the start of a longer name.
        const std::regex named(bare ? "(^|[^\\w:.>\"])" + name + "\\b" : "NodeType::" + name + "\\b");
        if (std::regex_search(text, named)) {
            return true;
        }
    }
    return false;
}

bool Listed(NodeType type) {
    return std::ranges::find(NODE_TYPES, type) != NODE_TYPES.end();
}

// A kind that has a row but is missing from NODE_TYPES is never built, cycled through in the editor or placed.
TEST(NodeKinds, EveryListedTypeHasItsOwnRowAndNoOtherNumberHasOne) {
    // The range takes in numbers that no type uses, so that the fallback is tested too: such a
    // number gets the Disabled row and is printed as a plain number.
    for (int number = -8; number <= 80; ++number) {
        const auto type = static_cast<NodeType>(number);
        const NodeKind& kind = KindOf(type);
        if (Listed(type)) {
            EXPECT_EQ(kind.Type, type) << number;
            EXPECT_EQ(ToString(type), kind.Name);
            // A family is its own family, so one lookup is enough to get from any type to its
            // family.
            EXPECT_EQ(KindOf(kind.Family).Family, kind.Family) << kind.Name;
        } else {
            // Disabled has to be listed as well: without that, this check and the next could not
            // both hold for its own number.
            EXPECT_NE(kind.Type, type) << number << " has a row but is not in NODE_TYPES";
            EXPECT_EQ(kind.Type, NodeType::Disabled);
            EXPECT_EQ(ToString(type), std::to_string(number));
        }
    }
    // Equal neighbours would pass as sorted, so this fixes the order but does not rule out a type
    // listed twice.
    EXPECT_TRUE(std::ranges::is_sorted(NODE_TYPES));
}

TEST(NodeKinds, CellTemplatesAgreeWithTheTable) {
    for (const NodeType type : NODE_TYPES) {
        const NodeKind& kind = KindOf(type);
        const CellState cell = CellState::Of(type);
        // The cell stores the family as its Kind, not the listed type. Type() has to find the way
        // back from the family and the flags, which the last check of this loop confirms.
        EXPECT_EQ(cell.Kind, kind.Family) << kind.Name;
        EXPECT_EQ(cell.Rotatable, kind.Rotatable) << kind.Name;
        EXPECT_EQ(cell.Directional, kind.Directional) << kind.Name;
        EXPECT_EQ(cell.PointingDirections, kind.Pointing) << kind.Name;
        EXPECT_EQ(cell.IDOffset(), kind.GroupOffset) << kind.Name;
        EXPECT_EQ(cell.IsObjective(), kind.Objective) << kind.Name;
        EXPECT_EQ(cell.IsCollectible(), kind.Collectible) << kind.Name;
        EXPECT_EQ(cell.Type(), type) << kind.Name;
    }
}

// A cell reports the type whose row has its family and flags; a mix that no row has reports the family.
TEST(NodeKinds, AMixOfFlagsThatNoRowHasReportsItsFamily) {
    struct Mix {
        NodeType Family;
        bool Rotatable;
        bool Directional;
        NodeType Reported;
    };
    // The last two families are bare numbers, and they too must come back as the same numbers.
    for (const Mix& mix : std::initializer_list<Mix>{
             {NodeType::TwoArmStraight, true, true, NodeType::TwoArmStraight},
             {NodeType::TwoArmElbow, false, true, NodeType::TwoArmElbow},
             {NodeType::TwoArmElbow, true, true, NodeType::TwoArmElbow},
             {NodeType::Blocker, true, false, NodeType::Blocker},
             {static_cast<NodeType>(2), true, false, static_cast<NodeType>(2)},
             {static_cast<NodeType>(900), false, true, static_cast<NodeType>(900)},
         }) {
        EXPECT_EQ(VariantOf(mix.Family, mix.Rotatable, mix.Directional), mix.Reported)
            << ToString(mix.Family) << " " << mix.Rotatable << mix.Directional;
    }
}

TEST(NodeKinds, EveryPictureIsDrawn) {
    for (const NodeType type : NODE_TYPES) {
        const std::string_view picture = KindOf(type).Picture;
        // Only Disabled may go without a picture. For any other type an empty name makes the path
        // end in a bare .svg and fails.
        if (type != NodeType::Disabled || !picture.empty()) {
            const auto file = SourceRoot() / "content/pictures/cells" / fmt::format("{0}.svg", picture);
            EXPECT_TRUE(std::filesystem::is_regular_file(file)) << ToString(type) << ": " << file;
        }
    }
}

// So that whoever adds a kind finds every place that has to know of it.
TEST(NodeKinds, TheGuidesRecipeNamesEveryFileThatNamesAKind) {
    const std::string guide = TextOf(SourceRoot() / "ARCHITECTURE.md");
    const auto begin = guide.find("## Adding a cell kind");
    ASSERT_NE(begin, std::string::npos);
    // Cuts out the section up to the next heading of the same level, searching from one character
    // on so as not to start at its own. If it is the last section, find returns npos, and the huge
    // length makes substr run to the end of the text.
    const std::string recipe = guide.substr(begin, guide.find("\n## ", begin + 1) - begin);
    const auto mentions = [&](const std::filesystem::path& file) {
        const std::string name = file.filename().string();
        const std::string stem = file.stem().string();
        // The name must stand between backquotes, with or without folders before it, and its dots
        // are escaped so that they match only dots. A .cpp file may also be covered by the short
        // form that names the header and adds "and .cpp": arms.cpp counts as mentioned where
        // arms.h is written that way.
        return std::regex_search(recipe,
                                 std::regex("[`/]" + std::regex_replace(name, std::regex("\\."), "\\.") + "`")) ||
               (file.extension() == ".cpp" &&
                std::regex_search(recipe, std::regex("[`/]" + stem + "\\.h` and `\\.cpp`")));
    };
    int named = 0;
    // The tests folder is not searched, so tests may name kinds without being in the recipe.
    for (const char* folder : {"app", "engine", "platform", "framework", "gameplay", "flow", "levelgen", "services",
                               "story", "menus", "tools"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(SourceRoot() / folder)) {
            const std::filesystem::path& file = entry.path();
            if ((file.extension() == ".h" || file.extension() == ".cpp") && NamesAKind(TextOf(file))) {
                ++named;
                EXPECT_TRUE(mentions(file)) << std::filesystem::relative(file, SourceRoot()).string();
            }
        }
    }
    // Fails if the search finds nothing at all, in which case the loop would have proved nothing.
    EXPECT_GT(named, 0);
}

} // namespace
