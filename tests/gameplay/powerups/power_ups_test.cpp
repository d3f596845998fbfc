/*
 * Plays levels drawn as text, uses the overload and the compass through their buttons, and reads
 * the outcome from the cells, the line, the inventory and the hint lines on screen. An overload
 * empties cells; a compass hint shows the next stretch of the solution and can cut back a line
 * that has gone astray. Use waits out the effect, so a test that looks at a running one taps the
 * button itself.
 */
#include "flow/config/configs.h"
#include "flow/data/persistent_data.h"
#include "framework/motion/trail_controller.h"
#include "framework/prefs/session_tracker.h"
#include "framework/ui/theme.h"
#include "gameplay/grid/grid_manager.h"
#include "gameplay/mood/color_tags.h"
#include "gameplay/mood/mood_controller.h"
#include "gameplay/powerups/compass_controller.h"
#include "gameplay/powerups/overload_flight.h"
#include "gameplay/powerups/overload_power_up.h"
#include "gameplay/powerups/power_ups_controller.h"
#include "tests/player/board_test.h"
#include "tests/player/level_test.h"

namespace {

using enum PowerUpType;

/// Ten steps, of which a hint shows three.
constexpr std::string_view WINDING = R"(
    board  0   1   2   3   4
        1  E   .   -   .   .
        0  S   .   -   -   .
    solution R4 U L4)";

class PowerUpsTest : public LevelTest {
protected:
    static PowerUp& ButtonOf(PowerUpType type) { return *Named(ToString(type)).Get<PowerUp>(); }
    static int Inventory(PowerUpType type) { return PowerUpsController::Instance()->GetPowerUpInventory(type); }
    static bool IsEmptied(Int2 cell) { return BoardPlayer::Cell(cell).Type() == NodeType::Default; }

    /// Taps the button, and waits until it could be used again.
    void Use(PowerUpType type) {
        Tap(ButtonOf(type).Owner());
        Wait(3.6);
    }

    /// The cells that each hint line on screen runs through.
    static std::vector<Cells> Hints() {
        std::vector<Cells> hints;
        for (const CompassView* view : Scenes::FindAll<CompassView>()) {
            Cells& cells = hints.emplace_back();
            for (const Vec3& point : view->Line->Points) {
                const NodeList& nodes = GridManager::Instance()->NodeGrid->Nodes();
                const auto away = [&](const INode* node) { return glm::distance(node->Centre(), Vec2(point)); };
                // A hint line holds only points in space, so each is turned back into a cell by
                // taking the node whose centre lies nearest.
                cells.push_back(std::ranges::min(nodes, {}, away)->Position());
            }
        }
        return hints;
    }

    // Both ends are included: 0 and 3 give four cells, thus three steps.
    static Cells Stretch(int first, int last) {
        const Cells solution = BoardPlayer::Solution();
        return {solution.begin() + first, solution.begin() + last + 1};
    }
};

TEST_F(PowerUpsTest, AnOverloadTakesHalfTheCellsUnsatisfiedFirstAndOpensTheEnd) {
    LevelEndData result;
    GameManager::OnLevelComplete.Add([&](const LevelEndData& ended) { result = ended; });
    PlayDrawn(R"(
        board  0   1   2   3   4
            1  E   .   -   -   .
            0  S   -   -   -   .
        solution R4 U L4)");
    Player.PlaySolution(5);
    const int granted = Inventory(Overload);
    ASSERT_GT(granted, 1) << "a first launch fills the inventory";

    Tap(ButtonOf(Overload).Owner());
    Use(Overload);
    EXPECT_EQ(Inventory(Overload), granted - 1) << "a second tap during a use is ignored";
    EXPECT_EQ(ButtonOf(Overload).Text->Content, std::to_string(granted - 1));
    // Half of the five marked cells is rounded up to three: the two in the upper row that the line
    // has not reached, then one of the three that it has, whichever that is.
    EXPECT_TRUE(IsEmptied({2, 1}) && IsEmptied({3, 1}));
    EXPECT_EQ(IsEmptied({1, 0}) + IsEmptied({2, 0}) + IsEmptied({3, 0}), 1);
    EXPECT_TRUE(dynamic_cast<End*>(GridManager::Instance()->EndNode())->IsUnlocked());
    EXPECT_FALSE(Scenes::Find<OverloadFlight>());

    Player.Solve();
    EXPECT_EQ(result.OverloadUsed, 1);
    EXPECT_EQ(result.CompassUsed, 0);
}

TEST_F(PowerUpsTest, TheOverloadsSparkTakesTheLinesLightAndBurnsWhiteAsItWindsIn) {
    PlayDrawn(R"(
        board  0   1   2   3   4
            0  S   -   -   -   E
        solution R4)");
    Player.PlaySolution(1);
    Tap(ButtonOf(Overload).Owner());
    ASSERT_TRUE(WaitUntil([] { return Scenes::Find<OverloadFlight>() != nullptr; }, 1));
    OverloadFlight& flight = *Scenes::Find<OverloadFlight>();
    const Color line = *MoodController::CurrentMood().Color(ColorTags::LIGHTS_ON_DARK);
    EXPECT_EQ(flight.Embers->Settings.StartColor, line);
    EXPECT_EQ(flight.Burst->Settings.StartColor, line);
    const TrailRenderer& tail = *flight.Tail->Owner().Get<TrailRenderer>();
    EXPECT_EQ(tail.StartColor(), Theme::LAMP);
    // This stops just short of the impact. White has full blue, so a rise in blue over the lamp's
    // colour shows the whitening.
    Wait(Node::OVERLOAD_IMPACT_DELAY * 0.97);
    EXPECT_GT(tail.StartColor().b, Theme::LAMP.b + 0.1f);
}

TEST_F(PowerUpsTest, AnOverloadIsNeverSpentOnNothing) {
    PlayDrawn(R"(
        board  0   1   2   3   4   5
            0  S   -   .   B<  .   E
        solution R5)");
    const int granted = Inventory(Overload);
    // The line now satisfies (1, 0), and a satisfied cell alone is not worth a use.
    Player.PlaySolution(3);
    Use(Overload);
    EXPECT_EQ(Inventory(Overload), granted) << "only the blocker is left, which no overload takes";

    // Cutting the line back to the start leaves (1, 0) unsatisfied again, so the next use counts;
    // the one after it finds nothing and costs nothing.
    Player.Tap({0, 0});
    Use(Overload);
    EXPECT_TRUE(IsEmptied({1, 0}));
    Use(Overload);
    EXPECT_EQ(Inventory(Overload), granted - 1);
}

TEST_F(PowerUpsTest, AnEmptyButtonIsRefilledOnlyByItsOwnAdWatchedToTheEnd) {
    PowerUpsController::Instance()->SetNumberOfPowerUpInventory(Compass, 0);
    PlayDrawn(WINDING);
    Use(Compass);
    // Neither call may pay out: the first ad was not watched to the end, and the second belongs to
    // the other button.
    ButtonOf(Compass).RewardedAdClosed({"CompassPowerUp", false});
    ButtonOf(Compass).RewardedAdClosed({"OverloadPowerUp", true});
    EXPECT_TRUE(Hints().empty());

    ButtonOf(Compass).RewardedAdClosed({"CompassPowerUp", true});
    EXPECT_EQ(Hints().size(), 1u);
    // The reward goes straight into a hint, so the inventory is still 0 afterwards.
    EXPECT_EQ(Inventory(Compass), 0);
}

// A save brought from elsewhere can meet a first start: the starter grant must not take its power-ups away.
TEST_F(PowerUpsTest, AFirstStartGrantsWhatIsMissingAndTakesNothingAway) {
    PowerUpsController::Instance()->SetNumberOfPowerUpInventory(Compass, 50);
    PowerUpsController::Instance()->SetNumberOfPowerUpInventory(Overload, 0);
    SessionTracker::OnFirstBoot.Raise();
    EXPECT_EQ(Inventory(Compass), 50);
    const PowerUpData* grant = PersistentData::PowerUpConfigs()->GetPowerUpData(Overload);
    ASSERT_TRUE(grant && grant->Inventory > 0);
    EXPECT_EQ(Inventory(Overload), grant->Inventory);
}

TEST_F(PowerUpsTest, TheCompassContinuesItsLineToTheEndAndThenRests) {
    PlayDrawn(WINDING);
    const int granted = Inventory(Compass);
    Use(Compass);
    EXPECT_EQ(Hints(), std::vector<Cells>{Stretch(0, 3)});

    const Cells astray{{0, 0}, {1, 0}, {1, 1}};
    Player.Draw(astray);
    Use(Compass);
    // The old hint grows by three steps, from index 3 to 6, although the line has left the
    // solution. The third use reaches the last index, 9, and the fourth has nothing to show and
    // costs nothing.
    EXPECT_EQ(Hints(), std::vector<Cells>{Stretch(0, 6)});
    EXPECT_EQ(Player.Line(), astray) << "a continued hint leaves the line alone";

    Use(Compass);
    Use(Compass);
    EXPECT_EQ(Hints(), std::vector<Cells>{Stretch(0, 9)});
    EXPECT_EQ(Inventory(Compass), granted - 3);

    PlayDrawn(WINDING);
    EXPECT_TRUE(Hints().empty());
    Use(Compass);
    EXPECT_EQ(Hints(), std::vector<Cells>{Stretch(0, 3)});
}

TEST_F(PowerUpsTest, AHintUsedWhileTheMoodBlendsInStaysAndTakesTheNewColours) {
    GameplayData level = ParseLevel(WINDING);
    level.LevelNumber = DRAWN.Number;
    // The level needs a mood other than the present one, or there would be no blend to catch.
    level.EnvironmentData.MoodID = MoodController::MoodID() == 0 ? 1 : 0;
    PackagesData& content = *PersistentData::PackagesData();
    content.Packages.at(content.PackageIndex(DRAWN.Pack)).SetLevel(level);
    GameManager::Instance()->LoadGameplay(DRAWN, true);
    Step();
    Player.WaitForBoard();
    ASSERT_NE(MoodController::MoodID(), level.EnvironmentData.MoodID) << "the blend should still be running";

    Use(Compass);
    // The hint was asked for during the blend, which has ended by now, so its colours must have
    // followed the mood.
    ASSERT_EQ(MoodController::MoodID(), level.EnvironmentData.MoodID);
    EXPECT_EQ(Hints(), std::vector<Cells>{Stretch(0, 3)});
    const CompassController& compass = *CompassController::Instance();
    const Color settled = *MoodController::CurrentMood().Color(compass.ColorTags.at(0));
    EXPECT_EQ(compass.CompassViews.front()->Line->ColorGradient.ColorKeys.at(0).Color, settled);
}

TEST_F(PowerUpsTest, AFreshHintBeginsWhereTheLineWentAstrayAndCutsItBack) {
    PlayDrawn(WINDING);
    // The line leaves the solution at (1, 1), so it is cut back to index 1, and the hint runs from
    // there over three steps to index 4.
    Player.Draw({{0, 0}, {1, 0}, {1, 1}, {3, 1}});
    Use(Compass);
    EXPECT_EQ(Player.Line(), Stretch(0, 1));
    EXPECT_EQ(Hints(), std::vector<Cells>{Stretch(1, 4)});

    // Eight cells bring the line to index 7, past the end of the first hint, so a second one
    // begins there. It stops at 9, where the solution ends, and the first stays on screen.
    Player.PlaySolution(8);
    Use(Compass);
    EXPECT_EQ(Hints(), (std::vector<Cells>{Stretch(1, 4), Stretch(7, 9)}));
}

TEST_F(PowerUpsTest, ACorrectLineThroughDottedDashedAndTeleportedStretchesIsNotCutBack) {
    constexpr std::string_view BROKEN = R"(
        board  0   1   2   3   4   5   6
            4  E   .   -   .   W0
            3
            2          W0  .   H0
            1  S   D0  D0  .   T0
            0      .   .
        solution R2 D L U R3 4,2 L2 4,4 L4)";
    // The solution has 17 cells and crosses (1, 1) and (2, 1) twice, so a cell alone does not tell
    // how far the line has come. Hints are five steps long here: 3 cells drawn give indices 2 to
    // 7, and 15 give 14 to 16, where the solution ends.
    for (const int drawn : {3, 5, 8, 10, 11, 13, 15}) {
        SCOPED_TRACE(drawn);
        PowerUpsController::Instance()->SetNumberOfPowerUpInventory(Compass, 1);
        PlayDrawn(BROKEN);
        Player.PlaySolution(drawn);
        Use(Compass);
        EXPECT_EQ(Player.Line(), Stretch(0, drawn - 1));
        EXPECT_EQ(Hints(), std::vector<Cells>{Stretch(drawn - 1, std::min(drawn + 4, 16))});
    }
}

TEST_F(PowerUpsTest, AButtonShowsFromItsLevelOnAndInEveryLaterPack) {
    PlayDrawn(WINDING);
    PowerUp& compass = ButtonOf(Compass);
    compass.UnlockLevelID = 3;
    // Level 1 of pack 0 follows a level that shows the button, so it must hide again; level 1 of
    // pack 1 shows it, since the pack counts before the number.
    const std::pair<LevelID, bool> cases[] = {{{"0", 2}, false}, {{"0", 3}, true}, {{"0", 1}, false}, {{"1", 1}, true}};
    for (const auto& [level, shown] : cases) {
        GameManager::Instance()->LoadGameplay(level, true);
        Wait(1);
        EXPECT_EQ(compass.Owner().ActiveSelf(), shown) << level.Pack << " " << level.Number;
    }
}

TEST_F(PowerUpsTest, OnlyAUsableButtonGlowsAtAPlayerWhoHasStoppedTouching) {
    PowerUpsController::Instance()->SetNumberOfPowerUpInventory(Overload, 0);
    PlayDrawn(WINDING);
    const auto glows = [](PowerUpType type) { return ButtonOf(type).Owner().GetInChildren<Light>()->Intensity > 0; };
    Wait(10);
    Player.Tap({0, 0});
    // The tap restarts the idle time. Without that, the 10 seconds before it and these 14 would
    // add up to 24, well past the 14 to 16 in which the glow has to start.
    EXPECT_FALSE(WaitUntil([&] { return glows(Compass); }, 14));
    EXPECT_TRUE(WaitUntil([&] { return glows(Compass); }, 2));
    EXPECT_FALSE(glows(Overload));
}

class Collector final : public FireflyCollectorPowerUp {
    PowerUpType Type() const override { return Overload; }
};

TEST_F(PowerUpsTest, TheCollectorTakesOnlyLooseFirefliesAndEachOnce) {
    PlayDrawn(R"(
        board  0   1   2   3   4   5
            0  S   *   -   *   *   E
        solution R5)");
    Player.PlaySolution(3);
    Collector& collector = Scenes::Active().Child("Collector").Add<Collector>();
    // Three are asked for, but the line already covers the firefly at (1, 0), which leaves two.
    // The random picks must then stop at two and not repeat one.
    collector.NumberOfNodes = 3;
    Cells collected;
    for (const INode* firefly : collector.CollectRandomFirefly()) {
        collected.push_back(firefly->Position());
    }
    EXPECT_THAT(collected, testing::UnorderedElementsAre(Int2(3, 0), Int2(4, 0)));
}

} // namespace
