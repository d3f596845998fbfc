#include "tests/gameplay/grid/grid_test.h"

#include "framework/utils/preset_unique_identifier.h"
#include "gameplay/cells/grouped_cells.h"
#include "gameplay/cells/plain_cells.h"
#include "gameplay/grid/grid_line.h"

using enum Direction;

namespace {

constexpr std::string_view EVERY_KIND = R"(
    board  0   1   2   3   4
        3  W2  T0  H0  W2  E
        2  D0  D0  *   $
        1 (7)  +   B^  . # .
        0  S   -  (-)  >   L)";

TEST_F(GridTest, BuildsAndFilesALevelAndWritesItBackUnchanged) {
    const GridData data = Load(EVERY_KIND);
    EXPECT_EQ(Cell({2, 0}).Name(), "2/0_TwoArmStraightR");
    EXPECT_LT(glm::distance(Cell({3, 2}).Centre() - Cell({2, 0}).Centre(), Vec2(1, 2)), 1e-3f);
    EXPECT_EQ(Grid.StartNode(), &Cell({0, 0}));
    EXPECT_EQ(Grid.EndNode(), &Cell({4, 3}));
    EXPECT_EQ(Grid.ObjectiveNodes().size(), 15u);
    EXPECT_EQ(Grid.Fireflies().size() + Grid.Stars().size(), 2u);
    EXPECT_EQ(Grid.Node(5, 0), nullptr);
    EXPECT_EQ(Grid.NodeGrid->GetAdjacentNode(0, 3, Up), nullptr);

    EXPECT_EQ(Grid.GroupNodes(2), nullptr);
    EXPECT_EQ(Grid.GroupNodes(12)->size(), 2u);
    EXPECT_EQ(Grid.GetPairedNode(Cell({1, 3})), &Cell({2, 3})) << "group 0 of another kind is another group";
    EXPECT_EQ(Grid.GetPairNode(2, Cell<Wifi>({3, 3})), &Cell({0, 3}));

    EXPECT_EQ(Grid.GetGridData(true), data);
    EXPECT_EQ(Cell({2, 0}).Name(), "0/2_TwoArmStraightR");
}

TEST_F(GridTest, ANewLevelReplacesTheBoardAtOnceAndIsAnnouncedASecondLater) {
    Load(EVERY_KIND);
    Wait(2);
    const Ref<INode> old = Grid.StartNode();
    int announced = 0;
    GridManager::OnInitialized.Add([&announced] { ++announced; });
    Grid.LoadFromData(GridData(2, 1));
    EXPECT_FALSE(old);
    EXPECT_TRUE(Grid.ObjectiveNodes().empty());
    Wait(0.9);
    EXPECT_EQ(announced, 0);
    Wait(0.2);
    EXPECT_EQ(announced, 1);
}

TEST_F(GridTest, ALevelIsRecordedFromTheBoardTheArtworkAndTheBackdrop) {
    Grid.GenerateGrid(3, 1, false);
    Object& rock = Grid.Owner().Parent()->Child("Rock", Place::Centred({60, 60}));
    rock.With<Image>({.RaycastTarget = true}).SetPosition(Mix(Cell({1, 0}).Centre(), Cell({2, 0}).Centre(), 0.5f));
    Object& backdrop = Scenes::Active().Child("Environment");
    backdrop.Child("Nature,pine", Place::At(Anchor::BOTTOM, {5, 7})).Turned(30).Add<PresetUniqueIdentifier>("pine");
    backdrop.Child("Stray");
    backdrop.Child("Nature,oak").Add<PresetUniqueIdentifier>("oak");

    GameplayData level;
    level.Init(4, backdrop, {}, false);
    EXPECT_EQ(level.GridData.GetNodeData(0, 0).NavDirections, Directions{Right});
    EXPECT_EQ(level.GridData.GetNodeData(1, 0).NavDirections, Directions{Left});
    ASSERT_EQ(level.EnvironmentData.Presets.size(), 1u);
    const Preset& pine = level.EnvironmentData.Presets.front();
    EXPECT_EQ(pine.Category, Consts::NATURE);
    EXPECT_EQ(pine.AnchoredPosition, Vec2(5, 7));
    EXPECT_NEAR(pine.Angle(), 30, 0.01);
    EXPECT_TRUE(Logged.Has("Not saving: Preset Has No Unique Identifier"));
}

class GuideLines : public GridTest {
protected:
    GridLine& Guide(Int2 cell, Direction side) const {
        const auto lines = Cell(cell).Owner().GetAllInChildren<GridLine>();
        return **std::ranges::find(lines, side, &GridLine::Direction);
    }

    std::string Look(Int2 cell, Direction side) const {
        const GridLine& guide = Guide(cell, side);
        const auto type = std::ranges::find(guide.Sprites, guide.Line->Sprite) - guide.Sprites.begin();
        return guide.TargetAlpha == 0 ? "none" : std::array{"straight", "dotted", "blocked"}.at(type);
    }
};

TEST_F(GuideLines, ShowWhereTheLineCanGo) {
    Load(EVERY_KIND);
    const std::tuple<Int2, Direction, const char*> cases[]{
        {{0, 0}, Right, "straight"}, {{0, 0}, Left, "none"},      {{1, 0}, Up, "none"},
        {{3, 1}, Right, "none"},     {{3, 2}, Right, "none"},     {{0, 2}, Right, "dotted"},
        {{2, 2}, Down, "blocked"},   {{1, 1}, Right, "straight"}, {{2, 2}, Up, "blocked"},
        {{3, 3}, Right, "blocked"},  {{2, 0}, Right, "straight"}, {{2, 1}, Down, "blocked"},
    };
    for (const auto& [cell, side, look] : cases) {
        EXPECT_EQ(Look(cell, side), look) << Cell(cell).Name() << ", side " << static_cast<int>(side);
    }
}

TEST_F(GuideLines, FollowTheirNeighboursAndStayUprightWhileTheirCellTurns) {
    Load(EVERY_KIND);
    Cell<End>({4, 3}).SetUnlocked(true);
    EXPECT_EQ(Look({3, 3}, Right), "straight");
    Join({{0, 2}, {0, 3}});
    EXPECT_EQ(Look({1, 3}, Left), "blocked");

    Cell({2, 0}).OnClick();
    EXPECT_EQ(Look({2, 1}, Down), "straight");
    Step(3);
    for (const Int2& cell : {Int2(2, 0), Int2(3, 0), Int2(4, 0)}) {
        const Vec2 outwards = Normalized(Guide(cell, Up).Owner().Position() - Cell(cell).Centre());
        EXPECT_NEAR(outwards.y, 1, 1e-4) << Cell(cell).Name();
    }
}

} // namespace
