/*
 * Checks tweens by moving one object along x and counting callbacks. Most glides are linear, so
 * the expected position at a given moment is plain arithmetic, and Count tells whether a
 * completion or a call ran, and how often.
 */
#include "tests/support/stage_test.h"

namespace {

class TweenTest : public StageTest {
protected:
    Tween Glide(float to, float seconds) {
        return Tween::To(Prop::AnchoredX(Mover), to, seconds).SetEase(Ease::Linear);
    }
    float X() const { return Mover.AnchoredPosition().x; }

    Object& Mover = Scenes::Active().Child("Mover");
    int Calls = 0;
    const Action Count = [this] { ++Calls; };
};

TEST_F(TweenTest, SetsOutAfterItsDelayFromWhereTheValueIsThen) {
    const Tween tween = Glide(100, 1).SetDelay(0.5f).OnComplete(Count);
    Wait(0.4);
    // The start value is read when the delay ends at 0.5 s, so at 1.0 s the glide is halfway from
    // 50 to 100, at 75.
    Mover.SetAnchoredPosition({50, 0});
    Wait(0.6);
    EXPECT_NEAR(X(), 75, 0.01f);
    Wait(0.5);
    EXPECT_EQ(X(), 100);
    EXPECT_EQ(Calls, 1);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, KillingNeverCompletesAndCompletingDoesOnce) {
    Glide(100, 1).OnComplete(Count);
    Wait(0.5);
    Tween::KillAll(&Mover);
    Wait(1);
    EXPECT_NEAR(X(), 50, 0.01f);
    EXPECT_EQ(Calls, 0);

    const Tween sequence =
        Tween::Sequence(&Mover).Append(Glide(0, 1)).AppendCall(Count).Append(Glide(30, 1)).OnComplete(Count);
    sequence.Complete();
    sequence.Complete();
    EXPECT_EQ(X(), 30);
    // One call comes from the middle of the sequence, which completing does not skip, and one from
    // its end; the second Complete adds none.
    EXPECT_EQ(Calls, 2);
}

TEST_F(TweenTest, AnEndlessSequenceBeginsEachRoundWhereTheFirstBegan) {
    Tween::Sequence(&Mover)
        .AppendCall(Count)
        .AppendWait(0.5f)
        .Append(Glide(10, 0.5f))
        .Append(Glide(30, 1))
        .SetLoops(Tween::FOREVER);
    for (int round = 1; round <= 3; ++round) {
        Wait(0.25);
        EXPECT_EQ(X(), 0);
        EXPECT_EQ(Calls, round);
        // Now 1.5 s into a two-second round, the second glide is halfway from 10 to 30. The next
        // round starts from 0 again, not from 30.
        Wait(1.25);
        EXPECT_NEAR(X(), 20, 0.01f);
        Wait(0.5);
    }
}

TEST_F(TweenTest, YoyosPunchesAndPathsEndWhereTheyShould) {
    Glide(100, 0.5f).SetLoops(2, Loop::Yoyo);
    Wait(0.75);
    EXPECT_NEAR(X(), 50, 0.01f);
    Wait(0.5);
    Tween::Punch(Prop::AnchoredX(Mover), 10, 0.6f);
    Wait(0.1);
    EXPECT_NEAR(X(), 10, 0.01f);
    Wait(0.5);
    EXPECT_EQ(X(), 0);

    Tween::Path(Prop::Position(Mover), {{30, 0}, {30, 10}}, 1, PathShape::Straight).SetEase(Ease::Linear);
    Wait(0.5);
    // Progress goes by length, not by corner: half of 30 + 10 is 20, still on the first leg.
    EXPECT_NEAR(X(), 20, 0.01f);
    Wait(0.5);
    EXPECT_EQ(Mover.Position(), Vec2(30, 10));
}

TEST_F(TweenTest, OnlyUnscaledTweensMoveWhileTimeStands) {
    Clock::SetScale(0);
    Glide(100, 0.1f);
    Tween::DelayedCall(0.5f, Count);
    // At 60 frames a second the 0.5 s delay ends on the 30th frame, not the 29th.
    Step(29);
    EXPECT_EQ(Calls, 0);
    Step();
    EXPECT_EQ(Calls, 1);
    EXPECT_EQ(X(), 0);
}

TEST_F(TweenTest, ACallbackMayDestroyTheTarget) {
    Glide(100, 1).OnUpdate([this] { Mover.DestroyNow(); }).OnComplete(Count);
    // The sequence has no target, but the glide inside it moves Mover, so its completion must not
    // be counted either.
    const Tween other = Tween::Sequence(nullptr).Append(Glide(5, 0.1f).OnComplete(Count));
    Wait(2);
    EXPECT_EQ(Calls, 0);
    EXPECT_FALSE(other.IsActive());
}

} // namespace
