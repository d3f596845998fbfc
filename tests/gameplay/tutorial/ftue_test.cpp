/*
 * Checks the hands that show a player where to tap, swipe or follow a path. The fixture builds the
 * overlays first, since every test reaches them through the controller's instance. Showing and
 * hiding are fades, so the tests wait before they judge opacity, and they hold references to learn
 * whether a hand was destroyed or kept.
 */
#include "gameplay/mood/mood_controller.h"
#include "gameplay/tutorial/ftue_controller.h"
#include "gameplay/tutorial/tutorial_overlays.h"
#include "tests/support/stage_test.h"

namespace {

class FTUETest : public StageTest {
protected:
    FTUETest() { Build(BuildTutorialOverlays); }

    static FTUEController& Hands() { return *FTUEController::Instance(); }
    static Image& HandOf(const FTUEView& view) { return *view.Owner().Find("Hand")->Get<Image>(); }
    static float Opacity(const FTUEView& view) { return view.Owner().Get<CanvasGroup>()->Alpha; }
};

TEST_F(FTUETest, AHiddenHandCountsAsShowingUntilItHasFaded) {
    // With 0.0 the hand is hidden before its fade in has begun, and it must still go away.
    for (const double shownFor : {1.0, 0.0}) {
        const Ref<FTUEView> hand = Hands().ShowTapFTUE({1, 2}, true);
        Wait(shownFor);
        Hands().HideCurrentFTUE();
        Step();
        EXPECT_TRUE(Hands().ShowingTapFTUE());
        Wait(1);
        EXPECT_FALSE(hand) << "shown for " << shownFor;
        EXPECT_FALSE(Hands().ShowingFTUE());
    }
    // Nothing is showing any more, and hiding must put up with that.
    Hands().HideCurrentFTUE();
}

TEST_F(FTUETest, HidingAllKeepsAScreensHandsToBeShownAgainAndLetsTheBoardsGo) {
    Object& screen = Build([](Object& root) -> Object& { return root.Child("Screen"); });
    const Ref<FTUEView> first = Hands().ShowTapFTUE({0, 0}, screen, true);
    const Ref<FTUEView> second = Hands().ShowTapFTUE({0, 0}, screen, true);
    const Ref<FTUEView> board = Hands().ShowSwipeFTUE({0, 0}, {1, 0}, true);
    Wait(1);
    EXPECT_TRUE(Hands().ShowingSwipeFTUE());
    EXPECT_EQ(Opacity(*first), 1);

    Hands().HideAllFTUE();
    // The second call comes while the hands are still fading and must change nothing. The two
    // hands given a screen survive it, and the one without is destroyed.
    Hands().HideAllFTUE();
    EXPECT_FALSE(Hands().ShowingFTUE());
    Wait(1);
    EXPECT_FALSE(board);
    first->Show({0, 0});
    Wait(1);
    EXPECT_EQ(Opacity(*first), 1);
    EXPECT_EQ(Opacity(*second), 0);
}

TEST_F(FTUETest, AHandWearsTheMoodUnlessItIsGivenAColour) {
    const FTUEView& cool = Hands().ShowTapFTUE({0, 0}, true);
    const FTUEView& warm = Hands().ShowTapFTUE({0, 0}, false);
    const FTUEView& fixed = Hands().ShowTapFTUE({0, 0}, Scenes::Active(), Color::BLACK);
    // The mood is set after the hands are shown, so they have to follow the change and not just
    // take a colour at the start.
    MoodController::Instance()->SetMood(0, 0);
    EXPECT_EQ(HandOf(cool).Color, MoodController::CurrentMood().Color(ColorTags::OBSTRUCTION_ZONE));
    EXPECT_EQ(HandOf(warm).Color, MoodController::CurrentMood().Color(ColorTags::ELEMENTS_ENERGIZED));
    EXPECT_EQ(HandOf(fixed).Color, Color::BLACK);
}

TEST_F(FTUETest, ASwipeGoesAllTheWay) {
    const Object& tip = *Hands().ShowSwipeFTUE({-1, 1}, {2, 5}, true).Owner().Find("Tip");
    Step(2);
    EXPECT_LT(glm::distance(tip.Position(), {-1, 1}), 0.01f);
    EXPECT_TRUE(WaitUntil([&] { return glm::distance(tip.Position(), {2, 5}) < 0.01f; }, 3));
}

TEST_F(FTUETest, AMovementFollowsItsPathCycleAfterCycle) {
    const std::vector<Vec2> path{{0, 0}, {2, 0}, {2, 2}, {0, 2}};
    const FTUEMovement& movement = Hands().ShowMovementFTUE(path, 2, true);
    for (int cycle = 0; cycle < 2; ++cycle) {
        for (const Vec2& point : path) {
            // A cycle takes five half seconds: the finger is at the four points after 0.5, 1, 1.5
            // and 2 seconds and has faded by 2.5. The second round finds any drift between cycles.
            Wait(0.5);
            EXPECT_LT(glm::distance(movement.Owner().Position(), point), 0.1f) << "cycle " << cycle;
            EXPECT_GT(movement.Finger->Color.a, 0.85f);
        }
        Wait(0.5);
        EXPECT_LT(movement.Finger->Color.a, 0.15f);
    }
}

} // namespace
