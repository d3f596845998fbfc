/*
 * Checks swaying elements by raising the movement event with chosen phases, and scrolling strips
 * by letting time run.
 */
#include "gameplay/scenery/scenery_motion.h"
#include "tests/support/stage_test.h"

namespace {

using SceneryMotionTest = StageTest;

TEST_F(SceneryMotionTest, AnElementSwingsAboutThePoseItFirstHad) {
    Object& boat = Build([](Object& root) -> Object& {
        root.SetLocalPosition({100, 50});
        DynamicElement& sway = root.Add<DynamicElement>();
        sway.XStrenght = 10;
        sway.YStrenght = 4;
        sway.InvertY = true;
        sway.ZRStrenght = 3;
        return root;
    });
    DynamicMovementController::OnMovementUpdate.Raise(0);
    // Phase 0 is one extreme, 100 + 10 and 50 - 4 with Y inverted, and phase 0.5 is the other.
    EXPECT_EQ(boat.LocalPosition(), Vec2(110, 46));

    boat.SetActive(false);
    // Switching off restores the first pose. Otherwise the next swing could start from 110, 46 and
    // the boat would drift.
    EXPECT_EQ(boat.LocalPosition(), Vec2(100, 50));
    boat.SetActive(true);
    DynamicMovementController::OnMovementUpdate.Raise(0.5f);
    EXPECT_EQ(boat.LocalPosition(), Vec2(90, 54));
    EXPECT_EQ(boat.Rotation(), -3);
}

TEST_F(SceneryMotionTest, StripsWrapEndToEndInEveryDirection) {
    for (const Vec2& way : {Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1)}) {
        Scroller& scroller = Build([way](Object& root) -> Scroller& {
            Scroller& made = root.Add<Scroller>();
            made.Horizontal = way.x != 0;
            made.Inverse = way.x + way.y < 0;
            made.Speed = 10;
            made.Elements = {root.Child("A"), root.Child("B", Place::Centred({0, 0}, way * -10.0f))};
            return made;
        });
        Wait(1.3);
        // In 1.3 seconds at speed 10 a strip travels 13. A goes from 0 to 13 and wraps back by 20,
        // two strips' length, to -7, while B goes from -10 to 3.
        EXPECT_LT(glm::distance(scroller.Elements[0]->LocalPosition(), way * -7.0f), 0.3f);
        EXPECT_LT(glm::distance(scroller.Elements[1]->LocalPosition(), way * 3.0f), 0.3f);
    }
}

} // namespace
