#include "gameplay/cells/node.h"
#include "gameplay/effects/effects_layer.h"
#include "gameplay/effects/effects_manager.h"
#include "gameplay/mood/mood_controller.h"
#include "tests/player/drawn_board.h"
#include "tests/support/stage_test.h"

namespace {

class EffectsTest : public StageTest {
protected:
    EffectsTest() {
        Build([](Object& root) { BuildEffects(root, root.Child("Camera").Add<Camera>()); });
        MoodController::Instance()->SetMood(0, 0);
    }

    static EffectsManager& Effects() { return *EffectsManager::Instance(); }
    static int Alive() { return Effects().EffectsParent->ChildCount(); }
};

TEST_F(EffectsTest, EachFlightArrivesInItsOwnTimeAndThenLingers) {
    int arrivals = 0;
    Effects().OnReceiverFeedbackEffectFinished.Add([&] { ++arrivals; });
    Effects().ReceiverFeedbackSpeed = 1;
    Effects().ReceiverFeedback({1, 1}, {1, 4});
    Effects().ReceiverFeedback({2, 2}, {2, 2});
    Step(2);
    EXPECT_EQ(arrivals, 1) << "a flight of no length must still let the end cell open";

    Wait(2.9);
    EXPECT_EQ(arrivals, 1);
    Wait(0.2);
    EXPECT_EQ(arrivals, 2);
    ASSERT_EQ(Alive(), 1);
    EXPECT_LT(glm::distance(Effects().EffectsParent->ChildAt(0).Position(), {1, 4}), 0.001f);
    Wait(1);
    EXPECT_EQ(Alive(), 0);
}

TEST_F(EffectsTest, TheLeavingCircleSpreadsFromThePointerAndFadesAway) {
    // A level is left from its result screen, over which the camera is raised until the next level loads.
    Object& camera = Effects().GameplayCamera->Owner();
    camera.SetLocalPosition({0, 7});
    Step(1);
    const Vec2 pointer{300, 900};
    Tap(pointer);
    Effects().ChangeLevelEffect();
    camera.SetLocalPosition({0, 0});
    Wait(Effects().LevelEffectLerpTime / 2);

    ASSERT_EQ(Effects().ScreenEffectsParent->ChildCount(), 1);
    const Object& circle = Effects().ScreenEffectsParent->ChildAt(0);
    EXPECT_LT(glm::distance(Effects().GameplayCamera->WorldToScreen(circle.Position()), pointer), 0.5f);
    EXPECT_NEAR(circle.Scale().x, (Effects().LevelEffectStartScale + Effects().LevelEffectEndScale) / 2, 0.5f);
    EXPECT_NEAR(circle.Get<Image>()->Color.a, Effects().LevelEffectStartOpacity / 2, 0.03f);
    Wait(Effects().LevelEffectLerpTime);
    EXPECT_EQ(Effects().ScreenEffectsParent->ChildCount(), 0);
}

using BlinkTest = StageTest;

TEST_F(BlinkTest, OverlappingBlinksLeaveACellInTheColoursOfTheMood) {
    DrawnBoard(*this).Load(R"(
        board  0   1   2
            0  S   -   E
        solution R2)");
    Node& cell = *Scenes::FindAll<Node>().at(1);
    const auto colors = [&cell] {
        std::vector<Color> all;
        for (const Image* image : cell.Owner().GetAllInChildren<Image>(Search::All)) {
            all.push_back(image->Color.WithAlpha(1));
        }
        return all;
    };
    const std::vector<Color> before = colors();
    cell.WrongConnection();
    EXPECT_THAT(colors(), testing::Contains(Color{1, 0, 0}));
    Wait(0.4);
    cell.WrongConnection();
    Wait(1.7);
    EXPECT_EQ(colors(), before);
}

} // namespace
