/*
 * Sends presses, drags and wheel turns through the event system and checks what rays hit and how
 * buttons, toggles and scroll views respond. PointerTest supplies an overlay canvas and a click
 * counter shared by the buttons it makes, so a click that reaches the wrong button shows up too.
 * ScrollTest adds a view with tall content on that canvas. Waits give animations time to finish
 * before exact values are compared.
 */
#include "tests/support/near.h"
#include "tests/support/stage_test.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The centre of the 1080 by 2340 screen, where centred children of the overlay lie.
constexpr Vec2 MIDDLE{540, 1170};

class PointerTest : public StageTest {
protected:
    Button& AddButton(Object& parent, const Place& place = Place::Centred({200, 200})) {
        Button& button = parent.Child("Button", place).Add<Button>();
        button.Face = button.Owner().Child("Face");
        button.OnClick.Add([this] { ++Clicks; });
        return button;
    }
    // Keeps the order of RaycastAll, topmost first, so a test can compare the whole stack of hits.
    static std::vector<std::string> NamesUnder(Vec2 point) {
        std::vector<std::string> names;
        for (const RayHit& hit : EventSystem::RaycastAll(point)) {
            names.push_back(hit.Target->Name);
        }
        return names;
    }
    static Object& Area(Object& parent, std::string name) {
        return parent.Child(std::move(name), Place::Centred({200, 200})).With<HitArea>();
    }

    Object& Overlay = Scenes::Active().Child("Overlay").With<Canvas>();
    int Clicks = 0;
};

// The overlay comes first, then the camera of greater depth, then the world by sorting layer,
// sorting order and tree. "later" has an order of 9 but does not override sorting, so it only
// beats its earlier sibling by its place in the tree. "back layer" does override, yet its layer is
// defined before "Default" and so lies beneath.
TEST_F(PointerTest, RaysFindThingsInTheOrderThatTheyAreDrawn) {
    SortingLayers::Define({"Back", "Default"});
    Object& root = Scenes::Active();
    Area(Overlay, "overlay");
    // An empty culling mask keeps this camera from seeing the world's areas, which are then found
    // through the rear camera alone. Its own canvas is hit all the same.
    Camera& front = root.Child("Front").Add<Camera>({.Depth = 1, .CullingMask = 0});
    root.Child("Rear").Add<Camera>({.CullingMask = Layers::Only("Default")});
    Area(root.Child("Canvas").With<Canvas>({.Mode = RenderMode::Camera, .Camera = front}), "front camera");
    Object& world = root.Child("World").With<Canvas>({.Mode = RenderMode::World});
    Area(world, "raised").With<Canvas>({.SortingOrder = 1, .OverrideSorting = true});
    Area(world, "earlier");
    Area(world, "later").With<Canvas>({.SortingOrder = 9});
    Area(world, "back layer").With<Canvas>({.SortingLayer = "Back", .SortingOrder = 9, .OverrideSorting = true});
    Area(world, "culled").OnLayer("Unseen");

    EXPECT_THAT(NamesUnder(MIDDLE), ElementsAre("overlay", "front camera", "raised", "later", "earlier", "back layer"));
}

TEST_F(PointerTest, RaysPassThroughWhatIsShutOff) {
    const std::function<void(Object&)> ways[] = {
        [](Object& parent) { parent.SetActive(false); },
        [](Object& parent) { parent.Add<Canvas>().SetEnabled(false); },
        [](Object& parent) { parent.Add<Canvas>().ReceivesPointer = false; },
        [](Object& parent) { parent.Add<CanvasGroup>().BlocksRaycasts = false; },
        [](Object& parent) { parent.Add<Mask>(); },
        [](Object& parent) { parent.SetScale(0); },
    };
    // This point is outside the parent, which reaches 5 from the middle, but inside the area,
    // which reaches 100. At the middle itself the mask would still let the ray through.
    const Vec2 point = MIDDLE + 50.0f;
    for (const auto& shutOff : ways) {
        Object& parent = Overlay.Child("Parent", Place::Centred({10, 10}));
        Area(parent, "area");
        // Proves that the area can be hit before it is shut off; otherwise an empty result would
        // mean nothing.
        ASSERT_THAT(NamesUnder(point), ElementsAre("area"));
        shutOff(parent);
        EXPECT_THAT(NamesUnder(point), IsEmpty());
        parent.DestroyNow();
    }
}

TEST_F(PointerTest, AButtonSinksAtOnceAndClicksOnlyWhenReleasedOverIt) {
    Button& button = AddButton(Overlay);
    // The press lands on this child, which covers the button, and has to find its way up to the
    // button.
    Area(button.Owner(), "picture");

    Press(MIDDLE);
    EXPECT_EQ(button.Face->Scale().x, button.PressedScale);
    Release();
    EXPECT_EQ(Clicks, 1);

    // Pressing on the button and releasing elsewhere is no click, nor is the reverse.
    Drag(MIDDLE, {0, 0}, 0.1);
    Drag({0, 0}, MIDDLE, 0.1);
    Wait(0.3);
    EXPECT_EQ(Clicks, 1);
    EXPECT_EQ(button.Face->Scale().x, 1);
}

// The group's button lies over the first one. Since both add to Clicks, zero means that the upper
// one stayed quiet and that nothing fell through to the lower one, even when the group was
// switched off in mid-press.
TEST_F(PointerTest, AButtonThatIsNotInteractableStillShieldsWhatIsBeneath) {
    AddButton(Overlay);
    CanvasGroup& group = Overlay.Child("Group").Add<CanvasGroup>();
    AddButton(group.Owner());

    Press(MIDDLE);
    group.Interactable = false;
    Release();
    Tap(MIDDLE);
    EXPECT_EQ(Clicks, 0);
}

TEST_F(PointerTest, APressEndsCleanlyWhenItsTargetOrTheSystemGoes) {
    Button& button = AddButton(Overlay);
    Press(MIDDLE);
    // Disabling the system ends the press, so the face returns to full size with no release. The
    // release after enabling it again has no press left to turn into a click.
    EventSystem::Enabled = false;
    Wait(0.3);
    EXPECT_EQ(button.Face->Scale().x, 1);
    EventSystem::Enabled = true;
    Release();

    // The handler destroys the very button that is calling it, and the click due on the same
    // release must not follow. The reference is dead after the tap.
    button.OnUp.Add([&] { button.Owner().DestroyNow(); });
    Tap(MIDDLE);
    EXPECT_EQ(Clicks, 0);
}

TEST_F(PointerTest, AToggleReportsChangesAndShowsItsMark) {
    Toggle& toggle = Overlay.Child("Toggle", Place::Fill()).Add<Toggle>();
    toggle.Mark = toggle.Owner().Child("Mark");
    std::vector<bool> reported;
    toggle.OnValueChanged.Add([&](bool on) { reported.push_back(on); });

    Tap(MIDDLE);
    // The tap has already switched it on, so setting the same value reports nothing. The silent
    // change is not reported either, but it still hides the mark.
    toggle.SetOn(true);
    toggle.SetOnSilently(false);
    EXPECT_THAT(reported, ElementsAre(true));
    EXPECT_FALSE(toggle.Mark->ActiveSelf());
}

// Content 5000 high in a view of 1000 scrolls from 0 at its top to 4000 at its bottom. View has to
// be declared before Content, which is created as its child; the constructor's body then links the
// two.
class ScrollTest : public PointerTest {
protected:
    ScrollTest() { View.Content = Content; }
    float Scrolled() const { return Content.AnchoredPosition().y; }

    ScrollView& View = Overlay.Child("View", Place::Centred({800, 1000})).Add<ScrollView>();
    Object& Content = View.Owner().Child("Content", Place::Band(Anchor::TOP, 0, 5000));
};

TEST_F(ScrollTest, ADragTakesThePressFromAButtonFollowsTheFingerAndGlides) {
    AddButton(Content, Place::Fill());
    // Five pixels are too few for a drag, so the button keeps its press and clicks.
    Drag(MIDDLE, MIDDLE + Vec2(0, 5), 0.1);
    EXPECT_EQ(Clicks, 1);

    Press(MIDDLE);
    MoveTo(MIDDLE + Vec2(80, 300), 0.2);
    // The content has moved by the full 300, with nothing lost to the distance that starts a drag,
    // and the 80 sideways are ignored.
    EXPECT_THAT(Content.AnchoredPosition(), IsAt(0, 300));
    Release();
    Wait(4);
    EXPECT_EQ(Clicks, 1);
    // The glide has to come to a real stop: one more Step may not change the position even
    // slightly.
    const float rest = Scrolled();
    EXPECT_GT(rest, 600);
    Step();
    EXPECT_EQ(Scrolled(), rest);
}

TEST_F(ScrollTest, ContentSpringsBackFromItsEndsAndTheWheelStopsAtThem) {
    // Pulling down at the top drags the content past its end, to a negative offset, and letting go
    // brings it back.
    Drag(MIDDLE, MIDDLE - Vec2(0, 400), 0.2);
    EXPECT_LT(Scrolled(), -50);
    Wait(1.5);
    EXPECT_NEAR(Scrolled(), 0, 0.01);

    Input::QueueMove(MIDDLE);
    Input::QueueWheel(-100);
    Wait(1.5);
    EXPECT_NEAR(Scrolled(), 4000, 0.2);

    // Normalised positions count from the bottom, so 0.75 is a quarter of the way down: 0.25 *
    // 4000 = 1000.
    View.SetNormalizedPosition({0, 0.75f});
    EXPECT_NEAR(Scrolled(), 1000, 0.01);
    EXPECT_NEAR(View.NormalizedPosition().y, 0.75, 1e-4);

    Content.SetSize({800, 300});
    Wait(1.5);
    EXPECT_NEAR(Scrolled(), 0, 0.01) << "content that fits keeps to the side of its pivot";
}

} // namespace
