/*
 * Checks tweens, gradients, a delayed animator and the frame time display by moving the stage's
 * clock and reading the resulting state. Scenes are built first, and waits then place the clock at
 * moments where the expected value can be worked out by hand. Where something repeats or waits,
 * the test also looks at a moment when nothing may have happened yet.
 */
#include "framework/diagnostics/fps_display.h"
#include "framework/motion/delayed_animator.h"
#include "framework/motion/paths.h"
#include "framework/motion/polar_tween.h"
#include "framework/motion/trail_controller.h"
#include "tests/support/near.h"
#include "tests/support/stage_test.h"

namespace {

using MotionTest = StageTest;

TEST_F(MotionTest, AnOrbitWaitsForItsGateRepeatsAndStopsWhenDisabled) {
    PolarTween& orbit = Build([](Object& root) -> auto& {
        auto& tween = root.Add<PolarTween>();
        tween.PlayOnStart = false;
        tween.TweenTime = 2;
        tween.SequenceList = {{0, 90}, {180, 270}};
        return tween;
    });
    const auto reaches = [&](Vec2 point) {
        return WaitUntil([&] { return glm::distance(orbit.Owner().Position(), point) < 0.05f; }, 1.1);
    };
    // The point lies at distance 2 and 45 degrees, midway through the sweep from 0 to 90; its
    // opposite, at 225 degrees, is midway from 180 to 270. Reaching the first point again shows
    // that the sequence repeats.
    const Vec2 tip(1.414f, 1.414f);
    EXPECT_FALSE(reaches(tip));

    orbit.CanStartTween = true;
    EXPECT_TRUE(reaches(tip));
    EXPECT_TRUE(reaches(-tip));
    EXPECT_TRUE(reaches(tip));
    orbit.SetEnabled(false);
    EXPECT_FALSE(reaches(-tip));
}

TEST_F(MotionTest, APathIsTakenRelativeToTheParentAndClosed) {
    Object& mover = Build([](Object& root) -> Object& {
        root.SetPosition({100, 0});
        auto& path = root.Child("Mover").Add<TweenPath>();
        // The waypoint is relative to the parent at (100, 0), so halfway the mover is at (100,
        // 10), and the closed path then brings it back.
        path.Waypoints = {{0, 10}};
        path.Shape = PathShape::Straight;
        path.Owner().Add<TweenPathOffset>().TweenPath = path;
        return path.Owner();
    });
    Wait(0.5);
    EXPECT_THAT(mover.Position(), IsAt(100, 10));
    Wait(0.5);
    EXPECT_THAT(mover.Position(), IsAt(100, 0));
}

TEST_F(MotionTest, ABezierMoveBendsTowardsItsPivot) {
    Object& star = Scenes::Active().Child("Star");
    BeizerCurve::DOBeizerMove(star, 1, {0, 0}, {8, 0}, {4, 4}, Ease::Linear);
    Wait(0.5);
    // At half time a quadratic curve weighs start, pivot and end by 1/4, 1/2 and 1/4: x is 2 + 2 =
    // 4 and y is 2, so the pivot itself is not touched.
    EXPECT_THAT(star.Position(), IsAt(4, 2));
}

TEST_F(MotionTest, GradientsBlendAtEachKeyTimeOnce) {
    const Gradient a = Gradient::Between(Color::BLACK, Color::WHITE);
    const Gradient b{{{Color::WHITE, 0}}, {{0, 0.5f}}};
    const Gradient blend = TrailController::Lerp(a, b, 0.5f);
    // The colour keys lie at 0 and 1 in one gradient and at 0 in the other, while an alpha key
    // adds 0.5; the shared 0 counts once.
    EXPECT_EQ(blend.ColorKeys.size(), 3u);
    EXPECT_EQ(blend.Evaluate(0.5f), (Color{0.75f, 0.75f, 0.75f, 0.5f}));
    EXPECT_EQ(TrailController::LerpNoAlpha(a, b, 0.5f).AlphaKeys.size(), 2u);
}

TEST_F(MotionTest, ADelayedAnimatorWaitsAnewEachTime) {
    Object& object = Scenes::Active().Child("Object").Inactive().With<DelayedAnimator>(1.0f);
    Animator& animator = object.Add<Animator>();
    animator.SetEnabled(false);
    for (int round = 0; round < 2; ++round) {
        object.SetActive(true);
        Wait(0.9);
        // In the second round this also shows that switching the object off disabled the animator
        // again.
        EXPECT_FALSE(animator.Enabled());
        Wait(0.2);
        EXPECT_TRUE(animator.Enabled());
        object.SetActive(false);
    }
}

TEST_F(MotionTest, TheFrameTimeOverlayShowsTheSmoothedRate) {
    Object& overlay = Build([](Object& root) { root.Add<PorthavenGames::FPSDisplay>().showOnAndroid = true; });
    // A hundred equal frames let the smoothed value settle at 0.05 s, which is 50 ms or 1 / 0.05 =
    // 20 frames a second.
    for (int frame = 0; frame < 100; ++frame) {
        Host.Step(0.05);
    }
    EXPECT_EQ(overlay.GetInChildren<Text>()->Content, "50.0 ms (20 fps)");
}

} // namespace
