/*
 * Runs coroutines on an actor component and counts the frames they take or the times they finish.
 * The tests cover which clock a wait follows, what stops a routine, and when its captured values
 * are released; the last one checks queued pointer input, which is likewise spread over frames.
 */
#include "tests/support/stage_test.h"

namespace {

struct Actor : Component {
    Routine After(Wait wait) {
        co_await wait;
        ++Done;
    }
    Routine Twice(Wait wait) {
        // Waits once on the routine itself and once on the handle of a started one, so both forms
        // are covered.
        co_await After(wait);
        co_await StartRoutine(After(wait));
    }
    Routine DestroySelf() {
        const std::string owned(100, 'x');
        co_await NextFrame();
        Owner().DestroyNow();
        // The string lives in the coroutine's frame, which must outlast the actor's destruction
        // until the next co_await gives up control.
        Done += static_cast<int>(owned.size());
        co_await NextFrame();
        ADD_FAILURE() << "resumed after its destruction";
    }
    Routine AwaitOwningCondition(std::shared_ptr<bool> flag) {
        const auto isSet = [flag] { return *flag; };
        co_await Until(isSet);
        ++Done;
    }

    int Done = 0;
};

class RoutineTest : public StageTest {
protected:
    Actor& Spawn() { return Scenes::Active().Child("Actor").Add<Actor>(); }

    // Counts from the frame in which the routine is started, so one that ends in the next frame
    // gives 1.
    int FramesUntilDone(Routine routine, Actor& actor) {
        const auto first = Clock::Frame();
        const RoutineHandle handle = actor.StartRoutine(std::move(routine));
        EXPECT_TRUE(WaitUntil([&] { return !handle.IsRunning(); }));
        return static_cast<int>(Clock::Frame() - first);
    }
};

TEST_F(RoutineTest, EachWaitKeepsItsClock) {
    Clock::SetScale(0.5f);
    // The type needs its namespace here, as the fixture's own Wait method hides the name.
    const std::pair<Engine::Wait, int> cases[] = {
        {NextFrame(), 1},
        {EndOfFrame(), 1},
        {Seconds(0.5f), 60},
        {RealSeconds(0.5f), 30},
        {Until([] { return true; }), 1},
    };
    // At half speed, 0.5 scaled seconds take one real second, 60 frames, while 0.5 real seconds
    // take 30. Even a condition that already holds costs a frame.
    for (const auto& [wait, frames] : cases) {
        Actor& actor = Spawn();
        EXPECT_EQ(FramesUntilDone(actor.After(wait), actor), frames) << wait.index();
        EXPECT_EQ(actor.Done, 1);
    }
}

TEST_F(RoutineTest, WaitsForAnotherRoutine) {
    Actor& actor = Spawn();
    // Two waits of 60 frames, and one more frame for passing control between the routines.
    EXPECT_EQ(FramesUntilDone(actor.Twice(Seconds(1)), actor), 121);
    EXPECT_EQ(actor.Done, 2);
}

TEST_F(RoutineTest, StopsWithItsObjectButNotWithItsSwitch) {
    Actor& disabled = Spawn();
    Actor& deactivated = Spawn();
    disabled.StartRoutine(disabled.After(NextFrame()));
    deactivated.StartRoutine(deactivated.After(NextFrame()));
    disabled.SetEnabled(false);
    deactivated.Owner().SetActive(false);
    // Activating the object again does not bring its routine back.
    deactivated.Owner().SetActive(true);
    Step(2);
    EXPECT_EQ(disabled.Done, 1);
    EXPECT_EQ(deactivated.Done, 0);
}

TEST_F(RoutineTest, NeverResumesAMethodOfSomethingGoneWhoeverRunsIt) {
    Actor& runner = Spawn();
    // The runner stays alive throughout; it is the method's own actor that goes, and that alone
    // must end the routine.
    const RoutineHandle handle = runner.StartRoutine(Spawn().DestroySelf());
    Step(3);
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, ReleasesWhatAConditionCapturedExactlyOnce) {
    Actor& actor = Spawn();
    const auto flag = std::make_shared<bool>(false);
    actor.StartRoutine(actor.AwaitOwningCondition(flag));
    Step(2);
    *flag = true;
    Step(2);
    EXPECT_EQ(actor.Done, 1);
    // Only the test's own pointer is left: a copy kept by the parameter, the closure or the wait
    // would raise the count.
    EXPECT_EQ(flag.use_count(), 1);
}

TEST_F(RoutineTest, TheQuickestFlickIsAPressADragAndARelease) {
    Input::QueuePress({10, 10});
    Input::QueueMove({50, 10});
    Input::QueueRelease({50, 10});
    Input::QueueKey(Key::F);
    // All three pointer events arrive before one frame, yet each gets a frame of its own, so the
    // drag is not lost.
    Step();
    EXPECT_TRUE(Input::PointerPressed() && Input::PointerPosition() == Vec2(10, 10));
    EXPECT_FALSE(Input::KeyPressed(Key::F)) << "only developers have a keyboard";
    Step();
    EXPECT_TRUE(Input::PointerHeld() && Input::PointerPosition() == Vec2(50, 10));
    Step();
    EXPECT_TRUE(Input::PointerReleased() && !Input::PointerHeld());
}

} // namespace
