/*
 * Checks on a stepped test stage how scene singletons are found, made and replaced, and where in a
 * frame delayed calls run. Scenes are built from small functions, and a step follows before their
 * objects are examined. The singleton tests then look at instances, objects and the log, while the
 * delayed calls leave their marks in one string whose order is compared.
 */
#include "framework/core/delayed_calls.h"
#include "tests/support/stage_test.h"

using namespace std::chrono_literals;

namespace {

// The two bases share a name but are different templates: with two instances, the first logs an
// error and keeps one, while the second answers null until one is left.
struct Lenient : SceneSingleton<Lenient> {};
struct Strict : Singleton::SceneSingleton<Strict> {};

using SingletonTest = StageTest;

TEST_F(SingletonTest, APlacedInstanceGoesWithItsSceneAndAMadeOneStays) {
    Scenes::Register("With", [](Object& root) { root.Child("Placed").Add<Lenient>(); });
    Scenes::Register("Without", [](Object&) {});
    Scenes::Load("With");
    Step();
    EXPECT_EQ(Lenient::Instance()->Owner().Name, "Placed");

    Scenes::Load("Without");
    Step();
    // This scene places none, so the call makes an instance on an object named after the type.
    const Ref<Lenient> made = Lenient::Instance();
    Scenes::Load("With");
    Step();
    EXPECT_EQ(Lenient::Instance(), made);
    EXPECT_EQ(made->Owner().Name, "Lenient");
    // The made instance survived the load, so the newly placed one gave way and its whole object
    // went with it.
    EXPECT_FALSE(Scenes::FindObject("Placed"));
    EXPECT_EQ(Logged.Count("will create"), 1);
}

TEST_F(SingletonTest, TheTwinsDifferOverDuplicates) {
    Build([](Object& root) {
        root.Child("First").Add<Lenient>();
        root.Child("Second").Add<Lenient>();
        root.Child("One").Add<Strict>();
        root.Child("Other").Add<Strict>();
    });
    Step();
    EXPECT_TRUE(Logged.Has("Internal Error : more than one object of type Lenient found!"));
    EXPECT_EQ(Scenes::FindAll<Lenient>(), std::vector{Lenient::Instance()});
    EXPECT_EQ(Strict::Instance(), nullptr);
    Scenes::FindObject("One")->DestroyNow();
    EXPECT_EQ(Strict::Instance()->Owner().Name, "Other");
}

TEST_F(SingletonTest, OneBelowAnObjectSwitchedOffIsNotPlaced) {
    Build([](Object& root) { root.Child("Shelf").Inactive().Child("Stored").Add<Lenient>(); });
    EXPECT_EQ(Lenient::Instance()->Owner().Name, "Lenient");
    EXPECT_EQ(Scenes::FindAll<Lenient>(Search::All).size(), 2u);
}

using DelayedCallsTest = StageTest;

TEST_F(DelayedCallsTest, EachCallKeepsItsPlaceInTheFrameWhileGameTimeStands) {
    // With game time stopped, the mark 's' can arrive only if WaitForSeconds counts real time.
    Clock::SetScale(0);
    std::string order;
    const auto note = [&](char mark) { return [&order, mark] { order += mark; }; };
    const Subscription once = Application::OnFrame.Add([&] {
        DelayedCallsManager::WaitForSeconds(note('s'), 0.1f);
        DelayedCallsManager::WaitForNextFrame(note('n'));
        DelayedCallsManager::WaitForEndOfFrame(note('e'));
        DelayedCallsManager::WaitUntil([] { return true; }, note('u'));
        DelayedCallsManager::WaitForNextFrame({});
        CoroutineManager::StopCoroutine(DelayedCallsManager::WaitForNextFrame(note('!')));
    });
    Step();
    // Cancelled after one frame, or later frames would queue the calls again.
    Subscription(once).Cancel();
    EXPECT_EQ(order, "ue");
    RealTimeTimer timer;
    timer.StartTimer();
    Wait(0.1);
    EXPECT_EQ(order, "uens");
    EXPECT_NEAR(timer.StopTimer(), 0.1f, 1e-4f);
}

} // namespace
