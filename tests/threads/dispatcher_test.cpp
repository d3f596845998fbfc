/*
 * Checks how another thread hands an action to the main thread and waits for it: the caller is let
 * go when a frame has run the action, when the action throws, or when the dispatcher goes. A
 * second queue answers through futures instead.
 */
#include "framework/core/dispatcher.h"
#include "tests/support/stage_test.h"

using namespace std::chrono_literals;

namespace {

class DispatcherTest : public StageTest {
protected:
    // The future waits for its thread when it is destroyed, so the caller must be released before
    // the future goes.
    std::future<void> InvokeFromAnotherThread(Action action) {
        return std::async(std::launch::async, [action = std::move(action)] { DispatcherHelper::Invoke(action); });
    }
    void StepUntilReleased(const std::future<void>& caller) {
        while (caller.wait_for(1ms) != std::future_status::ready) {
            Step();
        }
    }

    Ref<DispatcherHelper> Dispatcher = Scenes::Active().Add<DispatcherHelper>();
};

TEST_F(DispatcherTest, InvokeReturnsOnceTheMainThreadHasRunOrFailedTheAction) {
    // The fixture has added one already, and a second must not stay beside it.
    Scenes::Active().Add<DispatcherHelper>();
    EXPECT_EQ(Scenes::FindAll<DispatcherHelper>().size(), 1u);

    bool onMainThread = false;
    StepUntilReleased(InvokeFromAnotherThread([&] { onMainThread = DispatcherHelper::isMainThread(); }));
    EXPECT_TRUE(onMainThread);

    StepUntilReleased(InvokeFromAnotherThread([] { throw std::runtime_error("on purpose"); }));
    EXPECT_EQ(Logged.Count("on purpose"), 1);
    // The exception went to the log and not to the caller. TearDown would fail on an error that
    // starts with "Exception in", so the expected one is cleared.
    Logged.Clear();
}

TEST_F(DispatcherTest, ACallerIsReleasedWhenTheDispatcherGoesAndItsActionNeverRuns) {
    const std::future<void> caller = InvokeFromAnotherThread([] { ADD_FAILURE() << "ran after its caller had left"; });
    // No frame is stepped, so the action stays queued and its caller blocked.
    EXPECT_EQ(caller.wait_for(50ms), std::future_status::timeout);
    Dispatcher->DestroyNow();
    caller.wait();

    DispatcherHelper::Invoke([] { ADD_FAILURE() << "ran without a dispatcher"; });
    EXPECT_TRUE(Logged.Has("No Dispatcher exists in the scene. Actions will not be invoked!"));
    Scenes::Active().Add<DispatcherHelper>();
    // Two frames of a new dispatcher would show whether either action had been left in a queue.
    Step(2);
}

TEST_F(DispatcherTest, TheSecondQueueReportsSuccessAndFailure) {
    std::future<bool> good = MainThreadDispatcher::Instance()->EnqueueAsync([] {});
    std::future<bool> bad =
        MainThreadDispatcher::Instance()->EnqueueAsync([] { throw std::range_error("on purpose"); });
    // Both futures are filled by this frame. To call get() before it would block the very thread
    // that has to fill them.
    Step();
    EXPECT_TRUE(good.get());
    EXPECT_THROW(bad.get(), std::range_error);
}

} // namespace
