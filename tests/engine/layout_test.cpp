/*
 * Checks the sizes and positions that canvases, stacks, grids and size fitters settle on, against
 * a screen of 1080 by 2340 pixels. The layout cases build a small tree under the active scene, run
 * the layout with Step or Layout::Rebuild, and only then read the results. Positions have y
 * pointing up and count from the parent's centre, or from the edge it is pinned by. The expected
 * numbers follow by arithmetic from the sizes, spacing and padding given, so a change to one of
 * these means working them out again.
 */
#include "tests/support/near.h"
#include "tests/support/stage_test.h"

namespace {

/// Wraps like a text: the narrower it is, the taller.
class Paragraph final : public Graphic {
public:
    float Area = 6000;

    // Width times height stays at Area: 6000 at a width of 300 gives a height of 20. The fitted
    // height therefore shows which width the layout passed in.
    std::optional<Vec2> PreferredSize(float width) const override { return Vec2(width, Area / width); }
    void Draw(MeshWriter&) override {}
};

using CanvasTest = StageTest;
using LayoutTest = StageTest;

TEST_F(CanvasTest, AnOverlayTakesItsScaleFromAScalerThatComesLater) {
    Object& canvas = Scenes::Active().Child("Canvas").With<Canvas>();
    EXPECT_THAT(canvas.Size(), IsAt(1080, 2340));

    // Matching the width gives a scale of 1080 / 540 = 2, hence a height of 2340 / 2 = 1170. The
    // odd reference height of 100 would show at once if it were used. The world rectangle stays in
    // screen pixels.
    canvas.Add<CanvasScaler>({.ReferenceResolution = {540, 100}});
    EXPECT_THAT(canvas.Size(), IsAt(540, 1170));
    EXPECT_THAT(canvas.WorldRect().Min, IsAt(0, 0));
    EXPECT_THAT(canvas.WorldRect().Max, IsAt(1080, 2340));
}

TEST_F(CanvasTest, EveryScalerNotDestroyedIsListedOnAnActiveObjectOrNot) {
    Object& root = Scenes::Active();
    CanvasScaler& plain = root.Child("Plain").Add<CanvasScaler>();
    CanvasScaler& asleep = root.Child("Asleep").Inactive().Add<CanvasScaler>({.Match = 1});
    root.Child("Gone").Add<CanvasScaler>().Owner().DestroyNow();
    EXPECT_THAT(CanvasScaler::All(), testing::ElementsAre(&plain, &asleep));
}

TEST_F(CanvasTest, ACameraCanvasCoversTheViewOfACameraThatWakesLaterAndMoves) {
    Ref<Camera> camera;
    Object& canvas = Build([&](Object& root) -> Object& {
        // The canvas comes before its camera in the tree and under a root scaled by two; neither
        // may affect the area it covers.
        Object& first = root.Scaled(2).Child("Canvas");
        camera = root.Child("Camera").Add<Camera>({.OrthographicSize = 7.8f});
        return first.With<Canvas>({.Mode = RenderMode::Camera, .Camera = camera});
    });
    // Half the view's height is the orthographic size, 7.8, and half its width is 7.8 * 1080 /
    // 2340 = 3.6.
    EXPECT_THAT(canvas.WorldRect().Max, IsAt(3.6f, 7.8f));

    camera->Owner().SetPosition({5, -3});
    camera->OrthographicSize = 3;
    Step();
    EXPECT_THAT(EventSystem::ScreenRect(canvas).Min, IsAt(0, 0));
    EXPECT_THAT(EventSystem::ScreenRect(canvas).Max, IsAt(1080, 2340));
}

// The children measure 20 and 40 in a stack of 200. With a spacing of 10 they take 70, from 35
// down to -35, which puts their centres at 25 and -15. Distribute gives the two equal slots of
// 100, centred at -50 and 50.
TEST_F(LayoutTest, AStackPlacesItsChildren) {
    const struct {
        StackLayout::Setup Settings;
        Vec2 First;
        Vec2 Second;
    } cases[] = {
        {{.Spacing = 10}, {0, 25}, {0, -15}},
        {{.Spacing = 10, .Reversed = true}, {0, -25}, {0, 15}},
        {{.Alignment = Anchor::TOP_LEFT, .Padding = Margins::All(5)}, {-85, 85}, {-75, 55}},
        {{.Axis = Axis::Horizontal, .Alignment = Anchor::BOTTOM_RIGHT}, {50, -90}, {80, -80}},
        {{.Axis = Axis::Horizontal, .Distribute = true}, {-50, 0}, {50, 0}},
    };
    for (const auto& [settings, first, second] : cases) {
        Object& stack = Scenes::Active().Child("Stack", Place::Centred({200, 200})).With<StackLayout>(settings);
        stack.Child("First", Place::Centred({20, 20}));
        // The inactive child and the one that ignores layout stand between the two measured ones,
        // so a gap left for either would shift "Second".
        stack.Child("Off", Place::Centred({99, 99})).Inactive();
        stack.Child("Edge", Place::Fill()).With<IgnoreLayout>();
        stack.Child("Second", Place::Centred({40, 40}));
        Step();
        EXPECT_THAT(stack.Find("First")->Position(), IsAt(first.x, first.y));
        EXPECT_THAT(stack.Find("Second")->Position(), IsAt(second.x, second.y));
        EXPECT_THAT(stack.Find("Edge")->Position(), IsAt(0, 0));
    }
}

// Widths go down the tree and heights come back up: 320 less twice 10 of padding leaves the text
// 300, so it is 20 high, the bubble 40 and the list 40 + 10 = 50.
TEST_F(LayoutTest, NestedSizesSettleInOneFrameWhateverWasEnabledFirst) {
    Object& list = Scenes::Active().Child("List", Place::Pinned(Anchor::TOP, {0, 0}, {320, 0}));
    Object& bubble = list.Child("Bubble");
    Paragraph& text = bubble.Child("Text").With<SizeFitter>().Add<Paragraph>();
    bubble.With<SizeFitter>().With<StackLayout>({.Padding = Margins::All(10), .Stretch = true});
    Object& last = list.Child("Last", Place::Centred({0, 10}));
    list.With<StackLayout>({.Stretch = true}).With<SizeFitter>();

    Step();
    EXPECT_THAT(text.Owner().Size(), IsAt(300, 20));
    EXPECT_THAT(list.Size(), IsAt(320, 50));

    text.Area *= 2;
    Layout::Rebuild(list);
    // Twice the area makes the text 40 high and the bubble 60, so the centre of the last child
    // lies 60 + 5 below the top. Rebuild has to achieve this without a Step.
    EXPECT_THAT(last.Position(), IsAt(0, -65));
}

TEST_F(LayoutTest, AChildCanBeAnimatedUntilTheLayoutChanges) {
    Object& stack = Scenes::Active().Child("Stack", Place::Centred({100, 100})).With<StackLayout>();
    Object& child = stack.Child("Child", Place::Centred({20, 20}));
    Step();
    // Moving a child does not count as a change of the layout, so the next Step leaves it there.
    // Adding a sibling does, and puts the child back in its column.
    child.SetPosition({30, 0});
    Step();
    EXPECT_THAT(child.Position(), IsAt(30, 0));

    stack.Child("Other", Place::Centred({20, 20}));
    Step();
    EXPECT_THAT(child.Position(), IsAt(0, 10));
}

// Three cells of 100 and two gaps of 10 fill the 320 exactly, so the fourth wraps. Two rows and a
// gap of 20 make the height 220, and the second row's centre is 100 + 20 + 50 = 170 down.
TEST_F(LayoutTest, AGridWrapsAtItsWidth) {
    Object& grid = Scenes::Active()
                       .Child("Grid", Place::Pinned(Anchor::TOP_LEFT, {0, 0}, {320, 0}))
                       .With<GridLayout>({.Spacing = {10, 20}})
                       .With<SizeFitter>();
    // The grid is laid out once while empty, so the cells added afterwards have to trigger a new
    // layout themselves.
    Step();
    for (int i = 0; i < 4; ++i) {
        grid.Child("Cell");
    }
    Step();
    EXPECT_THAT(grid.Size(), IsAt(320, 220));
    EXPECT_THAT(grid.ChildAt(2).Position(), IsAt(270, -50));
    EXPECT_THAT(grid.ChildAt(3).Position(), IsAt(50, -170));
}

} // namespace
