/*
 * Drives an Animator on a bare panel frame by frame and checks the string of marks left by its
 * callbacks. A test adds states or a stock fade, sets parameters and lets time pass; since each
 * mark is appended as it fires, the string proves the order of events as well as their number.
 */
#include "tests/support/stage_test.h"

namespace {

class AnimatorTest : public StageTest {
protected:
    Action Note(char mark) {
        return [this, mark] { Events += mark; };
    }

    Object& Panel = Scenes::Active().Child("Panel");
    Animator& Machine = Panel.Add<Animator>();
    std::string Events;
};

TEST_F(AnimatorTest, ShowAndHideReportOnlyWhatFinished) {
    Stock::ShowHide(Machine, Stock::Fade(Panel, 1), {.OnShown = Note('S'), .OnHidden = Note('H')});
    const CanvasGroup& group = *Panel.Get<CanvasGroup>();
    Wait(2);
    EXPECT_EQ(group.Alpha, 0);

    Machine.SetBool("Show", true);
    Wait(0.5);
    const float interruptedAt = group.Alpha;
    Machine.SetBool("Show", false);
    Step();
    EXPECT_NEAR(group.Alpha, interruptedAt, 0.01f);
    Wait(1);
    // The show was cut off halfway, so it left no S, and lying hidden at the start left no H.
    EXPECT_EQ(Events, "H");

    Machine.SetBool("Instant", true);
    Machine.SetBool("Show", true);
    Step();
    EXPECT_EQ(group.Alpha, 1);
    EXPECT_EQ(Events, "HS");

    Panel.SetActive(false);
    Panel.SetActive(true);
    Step();
    EXPECT_EQ(Events, "HSS") << "it begins again, and its bools have kept their values";
}

TEST_F(AnimatorTest, TriggersInterruptAndThenLeadsOn) {
    Machine.AddState("Idle").When({IfEquals("Stage", 0)});
    Machine.AddState("Ignite", Clip(0.5f)).When({IfEquals("Stage", 2)}).Then("Burn");
    Machine.AddState("Burn", Clip(0.25f).AtEnd(Note('b')).Looped());
    Machine.AddState("Flare", Clip(0.5f).At(0, Note('f'))).When({If("Flare")}).Then("Burn");
    Machine.AddState("Calm", Clip(), 1);
    Machine.AddState("Spark", Clip(), 1).From("Calm", {If("Flare")});

    Machine.SetInteger("Stage", 2);
    // Ignite ends at 0.5 s and Burn's rounds at 0.75 and 1.0 s, hence two b marks by 1.1 s.
    Wait(1.1);
    EXPECT_EQ(Machine.CurrentState(), "Burn");
    Machine.SetTrigger("Flare");
    Wait(0.4);
    EXPECT_EQ(Machine.CurrentState(), "Flare");
    // One trigger serves both layers: taking it for Flare does not use it up for Spark.
    EXPECT_EQ(Machine.CurrentState(1), "Spark");
    EXPECT_EQ(Events, "bbf");

    Machine.SetInteger("Stage", 0);
    Step();
    EXPECT_EQ(Machine.CurrentState(), "Idle");
}

TEST_F(AnimatorTest, PlayShowsAFractionAtOnceAndSkipsEarlierEvents) {
    Machine.AddState("Rest");
    const Clip turn = Clip(1).FromTo(Prop::Rotation(Panel), 0, 90, Ease::Linear).At(0.25f, Note('a')).AtEnd(Note('z'));
    Machine.AddState("Turn", Clip().With(turn, 1));
    // Turn is one second of waiting and one of rotation, so 0.75 means 1.5 s: halfway to 90
    // degrees, past the mark at 1.25 s and before the one at 2 s.
    Machine.Play("Base Layer.Turn", 0, 0.75f);
    EXPECT_FLOAT_EQ(Panel.Rotation(), 45);
    Wait(1);
    EXPECT_EQ(Events, "z");
    EXPECT_EQ(Machine.ClipLength("Turn"), 2);
}

TEST_F(AnimatorTest, AnEventMayDestroyTheObject) {
    Machine.AddState("Last",
                     Clip(0.1f).To(Prop::Scale(Panel), 2).AtEnd([this] { Panel.DestroyNow(); }).AtEnd(Note('!')));
    Machine.AddState("Above", Clip(0.1f).AtEnd(Note('!')), 1);
    Wait(1);
    EXPECT_EQ(Events, "");
}

} // namespace
