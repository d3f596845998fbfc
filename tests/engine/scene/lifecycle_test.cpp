/*
 * Components that write each hook they receive into a shared trace show in which order objects
 * wake, start, update and die. A test builds objects or loads scenes, steps the frame, then takes
 * the trace and compares it with the exact order expected. Most changes to scenes take effect only
 * in a step, so the number of steps between two checks is part of what is tested. Later tests
 * spread the building of a scene over several frames, and the last one leaves hooks aside to check
 * how rectangles follow their parents.
 */
#include "tests/support/stage_test.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Trace = std::vector<std::string>;

/// Notes every hook, and does whatever it was told to do in one.
class Probe : public Component {
public:
    explicit Probe(Trace& trace) : m_Trace(trace) {}

    // Actions by bare hook name, such as "Update", without the owner's name that the trace puts in
    // front.
    std::map<std::string, Action> During;

private:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("Enable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void OnDisable() override { Note("Disable"); }
    void OnDestroy() override { Note("Destroy"); }

    void Note(const std::string& hook) {
        // The action runs before the hook is noted. One that throws therefore leaves no entry, and
        // one that destroys this component still needs it and its owner to be readable until the
        // hook returns. Asking with contains first keeps the lookup from adding an empty action.
        if (During.contains(hook)) {
            During[hook]();
        }
        m_Trace.push_back(Owner().Name + "." + hook);
    }

    Trace& m_Trace;
};

class LifecycleTest : public StageTest {
protected:
    // Empties the trace as it hands it over, so each check sees only what happened since the one
    // before.
    Trace Take() { return std::exchange(Seen, {}); }

    Trace Seen;
};

TEST_F(LifecycleTest, WhatIsBuiltTogetherWakesTogether) {
    Object& root = Build([&](Object& built) {
        built.Child("a").With<Probe>(Seen).Child("b").With<Probe>(Seen);
        // An inactive object gets no hook at all in this test, not even Awake or Destroy, so "c"
        // never turns up in the trace.
        built.Child("c").Inactive().With<Probe>(Seen);
        EXPECT_THAT(Seen, IsEmpty());
    });
    // Every Awake comes before the first Enable, so a component may rely in OnEnable on its
    // neighbours having woken. Start waits for the next frame.
    EXPECT_THAT(Take(), ElementsAre("a.Awake", "b.Awake", "a.Enable", "b.Enable"));
    Step();
    EXPECT_THAT(Take(), ElementsAre("a.Start", "b.Start", "a.Update", "b.Update"));

    // Switching off and on again reaches the child as well, but repeats neither Awake nor Start.
    root.Find("a")->SetActive(false);
    root.Find("a")->SetActive(true);
    Step();
    EXPECT_THAT(Take(), ElementsAre("a.Disable", "b.Disable", "a.Enable", "b.Enable", "a.Update", "b.Update"));

    const Ref<Object> doomed = root;
    // Destroy only marks the object: it stays alive and gets one more Update before the step takes
    // it down. Both objects are disabled before either is destroyed.
    root.Destroy();
    EXPECT_TRUE(doomed);
    Step();
    EXPECT_FALSE(doomed);
    EXPECT_THAT(Take(), ElementsAre("a.Update", "b.Update", "a.Disable", "b.Disable", "a.Destroy", "b.Destroy"));
}

TEST_F(LifecycleTest, AnyHookMayDestroyItsComponentItsObjectOrItsParent) {
    // The third one destroys the very root that Build returns, so the test holds that root in a
    // Ref and asks whether it is still there.
    const std::function<void(Probe&)> destroyers[] = {
        [](Probe& probe) { probe.DestroyNow(); },
        [](Probe& probe) { probe.Owner().DestroyNow(); },
        [](Probe& probe) { probe.Owner().Parent()->DestroyNow(); },
    };
    for (const char* hook : {"Awake", "Enable", "Start", "Update", "Disable", "Destroy"}) {
        for (const auto& destroy : destroyers) {
            SCOPED_TRACE(hook);
            const Ref<Object> root = Build([&](Object& built) {
                Probe& probe = built.Child("a").Add<Probe>(Seen);
                probe.During[hook] = [&] { destroy(probe); };
            });
            Step(2);
            // Nothing has triggered the Disable and Destroy hooks up to here, so taking the root
            // down is what sets off their actions. Where the hook is Destroy, the action destroys
            // something that is already being destroyed.
            if (root) {
                root->DestroyNow();
            }
            Step();
            // In each of the 18 combinations the hook must run exactly once, neither skipped nor
            // repeated. Taking the trace also clears it for the next round.
            EXPECT_EQ(std::ranges::count(Take(), "a.Destroy"), 1);
        }
    }
}

TEST_F(LifecycleTest, AnExceptionIsLoggedAndTheFrameGoesOn) {
    Build([&](Object& root) {
        // Following an empty Ref throws. The exception leaves Note before it writes, so "a.Update"
        // is missing from the trace while "b.Update" still arrives.
        root.Child("a").Add<Probe>(Seen).During["Update"] = [] { Ref<Object>()->SetActive(true); };
        root.Child("b").Add<Probe>(Seen);
    });
    Step();
    EXPECT_EQ(Seen.back(), "b.Update");
    EXPECT_THAT(Logged.Errors(), ElementsAre(testing::HasSubstr("Probe::Update of Persistent/Test/a")));
    Logged.Clear();
}

TEST_F(LifecycleTest, WhatIsBuiltOnADestroyedObjectNeverLives) {
    Object& gone = Scenes::Active().Child("gone");
    gone.DestroyNow();
    // Child and Add still return references on a destroyed object, but a Ref to the result is
    // empty from the start.
    EXPECT_FALSE(Ref(gone.Child("late").Add<Probe>(Seen)));
    Step();
    EXPECT_THAT(Seen, IsEmpty());
}

TEST_F(LifecycleTest, ScenesReplaceAddAndWaitForActivation) {
    for (const char* name : {"First", "Second"}) {
        // The name is captured by value because the builder runs at a later load, when the loop
        // variable is gone.
        Scenes::Register(name, [this, name](Object& root) { root.Child(name).Add<Probe>(Seen); });
    }
    Scenes::Load(0);
    Step();
    const Ref<Object> kept = Scenes::Active().Child("Kept");
    kept->KeepAcrossScenes();

    const auto held = Scenes::LoadAsync("Second", LoadMode::Additive);
    // A load that is held back gets as far as READY and stays there, however many frames pass,
    // until activation is allowed.
    held->AllowActivation = false;
    Step(5);
    EXPECT_EQ(held->Progress, SceneOperation::READY);
    EXPECT_FALSE(Scenes::IsLoaded("Second"));
    held->AllowActivation = true;
    Step();
    EXPECT_TRUE(held->IsDone);
    EXPECT_EQ(Scenes::FindAll<Probe>().size(), 2u);
    // An additive load leaves the active scene as it was; only unloading that scene passes the
    // role on.
    EXPECT_EQ(Scenes::Active().Name, "First");

    Scenes::Unload("First");
    Step();
    EXPECT_EQ(Scenes::Active().Name, "Second");
    Scenes::Load("First");
    // An unknown name is logged and does not cancel the load asked for just before it in the same
    // frame.
    Scenes::Load("Nowhere");
    Step();
    EXPECT_FALSE(Scenes::FindObject("Second"));
    EXPECT_EQ(Scenes::FindObject("Kept"), kept);
    EXPECT_TRUE(Logged.Has("There is no scene \"Nowhere\""));
}

TEST_F(LifecycleTest, AScenesPartsAreBuiltAFrameEachAndItOpensWhole) {
    Trace built;
    Scenes::Register("Old", [this](Object& root) { root.Child("old").Add<Probe>(Seen); });
    Scenes::Register("New", [&](Object& root) {
        built.push_back("builder");
        root.Child("first").Add<Probe>(Seen);
        // A part may put off parts of its own, and these run before the next part of its parent:
        // 1, 1a, 2.
        Scenes::BuildLater(root, [&](Object& parent) {
            built.push_back("part 1");
            Object& menu = parent.Child("menu");
            Scenes::BuildLater(menu, [&](Object& below) {
                built.push_back("part 1a");
                below.Child("story").Add<Probe>(Seen);
            });
            menu.Add<Probe>(Seen);
        });
        Scenes::BuildLater(root, [&](Object& parent) {
            built.push_back("part 2");
            parent.Child("last").Add<Probe>(Seen);
        });
    });
    Scenes::Load("Old");
    Step();
    Take();

    const auto loading = Scenes::LoadAsync("New");
    std::vector<float> progress;
    // The builder and its three parts take a frame each, so four frames build and the fifth opens.
    for (int frame = 0; frame < 4; ++frame) {
        Step();
        progress.push_back(loading->Progress);
        EXPECT_EQ(std::ssize(built), frame + 1);
        EXPECT_TRUE(Scenes::IsLoaded("Old")) << "the scene that is replaced stays until the new one opens";
        EXPECT_FALSE(Scenes::IsLoaded("New"));
        EXPECT_FALSE(Host::Current().HeldPicture());
    }
    EXPECT_THAT(built, ElementsAre("builder", "part 1", "part 1a", "part 2"));
    EXPECT_TRUE(std::ranges::is_sorted(progress));
    EXPECT_EQ(progress.back(), SceneOperation::READY);
    EXPECT_THAT(Take(), testing::Each(testing::Eq("old.Update"))) << "nothing new wakes before the scene opens";

    Step();
    EXPECT_TRUE(loading->IsDone);
    EXPECT_FALSE(Scenes::IsLoaded("Old"));
    // The old scene is gone before anything new wakes. The new hooks follow the tree, not the time
    // of building: "story" was added after "menu" had its probe, yet stands between "menu" and
    // "last".
    EXPECT_THAT(Take(),
                ElementsAre("old.Disable", "old.Destroy", "first.Awake", "menu.Awake", "story.Awake", "last.Awake",
                            "first.Enable", "menu.Enable", "story.Enable", "last.Enable", "first.Start", "menu.Start",
                            "story.Start", "last.Start", "first.Update", "menu.Update", "story.Update", "last.Update"));
    // The frame that opens a scene runs all of its Start calls, and leaves the last picture on show for the next
    // frame to draw it; but it never holds two frames running.
    EXPECT_TRUE(Host::Current().HeldPicture());
    Step();
    EXPECT_FALSE(Host::Current().HeldPicture());
    // The frame before the first load held nothing, so this one may hold; the second load comes
    // straight after it and may not.
    for (const bool held : {true, false}) {
        Scenes::Load("Old");
        Step();
        EXPECT_EQ(Host::Current().HeldPicture(), held);
    }

    // Outside a scene's building, a part is built at once.
    Scenes::BuildLater(Scenes::Active(), [](Object& parent) { parent.Child("now"); });
    EXPECT_TRUE(Scenes::FindObject("now"));
}

TEST_F(LifecycleTest, AScenePutsOffOpeningUntilWhatItWaitsForIsThere) {
    bool ready = false;
    int tests = 0;
    Scenes::Register("Old", [this](Object& root) { root.Child("old").Add<Probe>(Seen); });
    Scenes::Register("New", [&](Object& root) {
        Scenes::OpenWhen([&] {
            ++tests;
            return ready;
        });
        Scenes::BuildLater(root, [this](Object& parent) { parent.Child("new").Add<Probe>(Seen); });
    });
    Scenes::Load("Old");
    Step();
    const auto loading = Scenes::LoadAsync("New");
    Step(2);
    // The first frame runs the builder and the second the last part, after which the condition is
    // asked for the first time. Three more frames bring the count to 4.
    EXPECT_EQ(tests, 1) << "tested once the rest is built";
    Step(3);
    EXPECT_EQ(tests, 4);
    // Waiting for a condition keeps progress below READY, unlike waiting for AllowActivation.
    EXPECT_LT(loading->Progress, SceneOperation::READY);
    EXPECT_TRUE(Scenes::IsLoaded("Old"));
    EXPECT_FALSE(Scenes::IsLoaded("New"));

    ready = true;
    // The scene opens in the same frame in which the condition first holds, which is the fifth
    // test.
    Step();
    EXPECT_TRUE(loading->IsDone);
    EXPECT_FALSE(Scenes::IsLoaded("Old"));
    Step();
    EXPECT_EQ(tests, 5) << "and no more once it has held";

    // Outside a scene's building, nothing waits.
    Scenes::OpenWhen([] { return false; });
    Scenes::Load("Old");
    Step();
    EXPECT_TRUE(Scenes::IsLoaded("Old"));
}

TEST_F(LifecycleTest, RectanglesFollowTheirParents) {
    Object& parent = Scenes::Active().Child("Parent", Place::Centred({200, 100}, {10, 0}));
    Object& corner = parent.Child("Corner", Place::Pinned(Anchor::TOP_RIGHT, {-5, -5}, {20, 10}));
    Object& inset = parent.Child("Inset", Place::Fill({.Left = 20, .Top = 10}));
    // The parent spans -90 to 110 across and -50 to 50 up. Its top right corner, moved by (-5,
    // -5), gives (105, 45), and the size of 20 by 10 extends from there to the left and down.
    EXPECT_EQ(corner.WorldRect(), (Rect{{85, 35}, {105, 45}}));
    EXPECT_EQ(inset.WorldRect(), (Rect{{-70, -50}, {110, 40}}));

    parent.SetSize({400, 100});
    parent.SetScale(2);
    parent.SetRotation(90);
    EXPECT_EQ(inset.Size(), Vec2(380, 90));
    // Position is the pinned corner, not the centre. In the parent it lies at (195, 45); doubled
    // that is (390, 90), turned by 90 degrees (-90, 390), and the parent's own offset of 10 makes
    // it (-80, 390).
    EXPECT_LT(glm::distance(corner.Position(), Vec2(-80, 390)), 0.01f);

    // A new parent leaves the object where it was on screen, so the old parent's scale of 2 moves
    // into its own.
    corner.SetParent(Scenes::Active());
    EXPECT_LT(glm::distance(corner.Position(), Vec2(-80, 390)), 0.01f);
    EXPECT_EQ(corner.Scale(), Vec2(2));
    // An object can't be put below its own child, as that would close a loop.
    EXPECT_THROW(parent.SetParent(inset), std::logic_error);
}

} // namespace
