/*
 * Tests how events find, call and forget their handlers, using a component that sums what it
 * receives. Handlers are added by method, by closure or through Listen, and the sums or letters
 * left after a raise show which of them ran. The last test repeats a whole run to prove that
 * static state does not leak into the next.
 */
#include "tests/support/stage_test.h"

namespace {

struct Listener : Component {
    void OnEnable() override {
        // Source is null in the tests that add handlers by hand.
        if (Source) {
            Listen(*Source, &Listener::Take);
        }
    }
    void Take(int value) { Sum += value; }
    void Count() { ++Sum; }

    Event<int>* Source = nullptr;
    int Sum = 0;
};

using EventTest = StageTest;

TEST_F(EventTest, HandlersAreKnownByObjectAndMethod) {
    Event<int> event;
    Listener& first = Scenes::Active().Add<Listener>();
    Listener& second = Scenes::Active().Add<Listener>();
    event.Add(&first, &Listener::Take);
    event.Add(&first, &Listener::Take);
    event.Add(&first, &Listener::Count);
    event.Add(&second, &Listener::Take);
    event.Remove(&first, &Listener::Take);
    event.Raise(10);
    // Take was added twice and removed once, so one is left: 10 from Take and 1 from Count, which
    // ignores the value.
    EXPECT_EQ(first.Sum, 11);
    EXPECT_EQ(second.Sum, 10);
}

TEST_F(EventTest, ARaiseCallsItsSnapshotButNotTheDead) {
    auto event = std::make_unique<Event<>>();
    Listener& doomed = Scenes::Active().Add<Listener>();
    std::string calls;
    Subscription removed;
    // The first handler cancels the second, adds another, destroys a listener and the event
    // itself, then throws. The second still runs, being in the snapshot; the added one and the
    // dead listener's do not.
    event->Add([&] {
        calls += 'a';
        removed.Cancel();
        event->Add([&] { calls += '!'; });
        doomed.DestroyNow();
        event.reset();
        throw std::runtime_error("on purpose");
    });
    removed = event->Add([&] { calls += 'b'; });
    event->Add(&doomed, [&] { calls += '?'; });
    event->Raise();
    EXPECT_EQ(calls, "ab");
    EXPECT_EQ(Logged.Count("on purpose"), 1);
    Logged.Clear();
}

TEST_F(EventTest, ListeningLastsWhileEnabled) {
    Event<int> event;
    Listener& listener = Build([&](Object& root) -> Listener& {
        Listener& built = root.Add<Listener>();
        built.Source = &event;
        return built;
    });
    listener.SetEnabled(false);
    event.Raise(100);
    listener.SetEnabled(true);
    event.Raise(1);
    // The 100 fell while it was disabled, and a sum of 1 also shows that enabling again did not
    // subscribe it twice.
    EXPECT_EQ(listener.Sum, 1);
}

TEST(PerRunTest, StaticStateStartsAfreshInEachRun) {
    static PerRun<int> counter{7};
    static Event<> event;
    std::vector<int> draws;
    for (int run = 0; run < 2; ++run) {
        const Stage stage;
        event.Add([] { ++*counter; });
        event.Raise();
        // A counter or a handler surviving from the first run would make this at least 9 in the
        // second.
        EXPECT_EQ(*counter, 8);
        draws.push_back(Random::Range(0, 1'000'000));
    }
    EXPECT_EQ(draws[0], draws[1]);
}

} // namespace
