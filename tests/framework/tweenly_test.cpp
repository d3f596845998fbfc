/*
 * Checks the curves, timing, callbacks and endings of tweens, started through the extension
 * functions on one object and its image. A test starts its tweens, moves time on with Step or
 * Wait, and compares the values with ones worked out from the curve. The fixture's counter shows
 * how many tweens ran their completion callback. The last test covers the Kitlet functions, whose
 * tweens do not move until their own Init is called.
 */
#include "framework/tweenly/kitlet_tweenly.h"
#include "framework/tweenly/tweenly.h"
#include "tests/support/near.h"
#include "tests/support/stage_test.h"

using namespace PorthavenFramework::Core::Tweenly::Extensions;
using PorthavenFramework::Core::Tweenly::TweenlyUtils;
using TweenlyCore::EaseType;

namespace {

class TweenlyTest : public StageTest {
protected:
    // Declared before Picture, whose initializer uses it; members are initialized in this order.
    Object& Thing = Scenes::Active().Child("Thing");
    Image& Picture = Thing.Add<Image>();
    int Completions = 0;
    Action Count = [this] { ++Completions; };
};

TEST_F(TweenlyTest, EachEaseHasItsCurve) {
    // EaseIn squares the time, so 0.5 gives 0.25, and EaseOut at 0.25 gives 1 - 0.75 * 0.75 =
    // 0.4375. The back eases leave the range from 0 to 1, and a value outside the enumeration is
    // treated as Uniform.
    const std::tuple<EaseType, float, float> samples[] = {
        {EaseType::Uniform, 0.3f, 0.3f},           {EaseType::EaseInOut, 0.25f, 0.125f},
        {EaseType::EaseIn, 0.5f, 0.25f},           {EaseType::EaseOut, 0.25f, 0.4375f},
        {EaseType::BackEaseIn, 0.5f, -0.0877f},    {EaseType::BackEaseOut, 0.5f, 1.0877f},
        {EaseType::BackEaseInOut, 0.75f, 1.0997f}, {EaseType(99), 0.3f, 0.3f},
    };
    for (const auto& [ease, t, value] : samples) {
        EXPECT_NEAR(TweenlyUtils::GetValue(t, ease), value, 1e-4) << static_cast<int>(ease);
    }
}

TEST_F(TweenlyTest, ADelayedTweenSetsOutFromTheValueAtItsStartCallOnGameTime) {
    // The start value, 0, is taken at this call and not when the delay ends. The object therefore
    // waits at -7 where it is put next, and halfway through the move it stands at 50, not at 46.5.
    const auto tween = TransformExtension::TweenoMove(Thing, {100, 0}, {1, EaseType::Uniform, 1, Count});
    Thing.SetLocalPosition({-7, 0});
    Clock::SetScale(0);
    // Three seconds at scale 0 must use up none of the one second of delay.
    Wait(3);
    Clock::SetScale(1);
    Wait(0.5);
    EXPECT_THAT(Thing.LocalPosition(), IsAt(-7, 0));
    Wait(1);
    EXPECT_THAT(Thing.LocalPosition(), IsAt(50, 0));
    Wait(1);
    EXPECT_THAT(Thing.LocalPosition(), IsAt(100, 0));

    // Completing a finished tween again only logs; the callback does not run twice.
    tween->OnTweenComplete();
    EXPECT_EQ(Completions, 1);
    EXPECT_TRUE(Logged.Has("BaseTween - OnComplete called on Completed tween"));
}

TEST_F(TweenlyTest, ABackEaseOvershootsPosesButNotColoursOrNumbers) {
    const TweenlyCore::Timing timing{1, EaseType::BackEaseOut};
    Text& text = Thing.Child("Text").Add<Text>();
    RectTransformExtension::TweenoRtSize(Thing, {100, 0}, timing);
    RectTransformExtension::TweenoRtRotate(Thing, 350, timing);
    ImageExtension::TweenoColorAlpha(Picture, 0.5f, timing);
    TextExtension::TweenoChangeNumber(text, 40, -60, timing);
    EXPECT_EQ(text.Content, "40");

    // The curve stands at 1.0877 here. The size goes past 100 to 108.77, and the turn to 350,
    // taken as -10, reaches -10.88. Unclamped, the number would read about -69, but it stops at
    // its target of -60, as the alpha does at 0.5.
    Wait(0.5);
    EXPECT_THAT(Thing.Size(), IsAt(108.77f, 0));
    EXPECT_NEAR(Thing.Rotation(), -10.88, 0.05) << "the shorter way round";
    EXPECT_EQ(Picture.Color.a, 0.5f);
    EXPECT_EQ(text.Content, "-60");
}

TEST_F(TweenlyTest, AbortedAndOrphanedTweensEndSilentlyAndTheRestGoOn) {
    Object& doomed = Thing.Child("Doomed");
    TransformExtension::TweenoScale(doomed, {2, 2}, {0.2f, EaseType::Uniform, 0, Count});
    ImageExtension::TweenoFill(Picture, 0, {0.5f, EaseType::Uniform, 0, Count})->AbortTween();
    const Action again = [&] { ImageExtension::TweenoFill(Picture, 0.25f, {0, EaseType::Uniform, 0, Count}); };
    ImageExtension::TweenoFill(Picture, 0.5f, {.onComplete = again});
    doomed.DestroyNow();

    Step();
    EXPECT_EQ(Picture.FillAmount, 0.5f) << "a tween that a callback starts waits a frame";
    Wait(1);
    EXPECT_EQ(Picture.FillAmount, 0.25f);
    // Three tweens were given Count, but one was aborted and one lost its target, so only the one
    // started by the callback is counted.
    EXPECT_EQ(Completions, 1);
}

TEST_F(TweenlyTest, TheTwinStandsStillUntilItHasAHostOfItsOwn) {
    Kitlet::Tweenly::ImageExtension::TweenoColor(Picture, Color::BLACK, {0.2f});
    TransformExtension::TweenoScale(Thing, {2, 2}, {0.2f});
    Wait(1);
    EXPECT_THAT(Thing.Scale(), IsAt(2, 2));
    EXPECT_EQ(Picture.Color, Color::WHITE);

    Kitlet::Tweenly::Tweenly::Init();
    // A single frame then brings the colour to its end, though it had not moved in the second
    // before.
    Step();
    EXPECT_EQ(Picture.Color, Color::BLACK);
}

} // namespace
