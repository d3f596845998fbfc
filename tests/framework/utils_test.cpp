/*
 * Checks the small helpers for parsing, sorting, enumerations, rounding, lines, clear paths and
 * followers, and the fitting of canvases to a screen. Most tests share the stage that their
 * fixture sets up. The last one builds a stage for each screen, since the screen size is a host
 * option that must be set before the stage exists. Where a helper reports bad input through the
 * log, the errors logged are checked along with the result.
 */
#include "framework/screen/canvas_fitting.h"
#include "framework/screen/device.h"
#include "framework/utils/extensions.h"
#include "framework/utils/helper.h"
#include "framework/utils/line_extensions.h"
#include "framework/utils/porthaven_utils.h"
#include "framework/utils/scene_helpers.h"
#include "tests/support/near.h"
#include "tests/support/stage_test.h"

using Orvane::Utils::ChildLikeSiblingFollow;
using Orvane::Utils::Helper;
using PorthavenFramework::Core::Extensions::FloatExtension;
using PorthavenGames::Utils::LineRendererExtensions;
using PorthavenGames::Utils::PorthavenUtils;
using PorthavenGames::Utils::SemiNumericComparer;
using testing::ElementsAre;

namespace {

using UtilsTest = StageTest;

TEST_F(UtilsTest, ToIntTakesWholeNumbersOnly) {
    // The last column says whether the text parses without an error in the log. An empty text
    // gives 0 and other bad text gives -1, both with an error, so the value alone does not tell a
    // failure from a number. 2147483648 is one more than an int holds.
    const std::tuple<const char*, int, bool> cases[] = {
        {" 7 ", 7, true}, {"+7", 7, true},    {"-12", -12, true}, {"", 0, false},
        {" ", -1, false}, {"12a", -1, false}, {"+-1", -1, false}, {"2147483648", -1, false},
    };
    for (const auto& [text, value, parses] : cases) {
        // Errors of the case before would otherwise count against this one.
        Logged.Clear();
        EXPECT_EQ(PorthavenUtils::ToInt(text), value) << text;
        EXPECT_EQ(Logged.Errors().empty(), parses) << text;
    }
}

TEST_F(UtilsTest, PackIdsSortWordsFirstAndNumbersByValue) {
    std::vector<std::string> ids{"T", "10", "2", "infinite_1", "-1", "0"};
    std::ranges::sort(ids, SemiNumericComparer());
    // A plain comparison of bytes would put "T" before "infinite_1", as capitals come first in
    // ASCII, and "10" before "2".
    EXPECT_THAT(ids, ElementsAre("infinite_1", "T", "-1", "0", "2", "10"));
}

TEST_F(UtilsTest, EnumerationsStepOverGapsWithNegativeValuesLast) {
    // The values form the ring 0, 3, 19, -1, and a step past either end comes round to the other.
    // A value that is not declared, such as 2, steps forward to the first, A, and back to the
    // last, Off.
    enum class Kind { Off = -1, A = 0, B = 3, C = 19 };
    EXPECT_EQ(Helper::Next(Kind::A), Kind::B);
    EXPECT_EQ(Helper::Next(Kind::C), Kind::Off);
    EXPECT_EQ(Helper::Next(Kind::Off), Kind::A);
    EXPECT_EQ(Helper::Previous(Kind::A), Kind::Off);
    EXPECT_EQ(Helper::Next(Kind(2)), Kind::A);
    EXPECT_EQ(Helper::Previous(Kind(2)), Kind::Off);
    EXPECT_THROW(Helper::Next(1), std::invalid_argument);
}

TEST_F(UtilsTest, HalvesRoundToTheEvenNeighbour) {
    // 0.25 is half a step and goes to 0; 0.75 is one and a half steps and goes to two, which is 1.
    // In the same way 25 is 2.5 tens and becomes 20.
    EXPECT_EQ(FloatExtension::RoundToNearestFloat(0.25f, 0.5f), 0);
    EXPECT_EQ(FloatExtension::RoundToNearestFloat(0.75f, 0.5f), 1);
    EXPECT_EQ(FloatExtension::RoundToNearestInteger(25, 10), 20);
    // A step of 0 cannot be divided by, so the result is 0 and the one error counted below is
    // logged.
    EXPECT_EQ(FloatExtension::RoundToNearestInteger(25, 0), 0);
    EXPECT_EQ(Logged.Errors().size(), 1u);
}

TEST_F(UtilsTest, ALineRunsThroughObjectsInItsOwnSpaceAndIsMeasured) {
    Object& root = Scenes::Active();
    auto& line = root.Child("Line").Scaled(2).Add<LineRenderer>({.WorldSpace = false});
    EXPECT_EQ(LineRendererExtensions::Lenght(line), 0);

    const auto at = [&](Vec2 position) { return &root.Child("Stop", Place::Centred({0, 0}, position)); };
    LineRendererExtensions::SetPositions(line, {at({0, 0}), at({6, 8}), at({6, 10})});
    // At scale 2 the points lie at (0, 0), (3, 4) and (3, 5) in the line's space, so the segments
    // measure 5 and 1. An index gives the length up to that point: -1 stands for the whole line,
    // one past the end is cut to it, and -2 gives 0.
    for (const auto& [index, length] : {std::pair{-1, 6}, {0, 0}, {1, 5}, {9, 6}, {-2, 0}}) {
        EXPECT_FLOAT_EQ(LineRendererExtensions::Lenght(line, index), length) << index;
    }
}

TEST_F(UtilsTest, APathIsClearWhereTheTopmostOpaqueImageHasTheTag) {
    Object& root = Scenes::Active();
    root.Child("Camera").Tagged(Camera::MAIN_TAG).Add<Camera>();
    const auto addRing = [&] {
        const Image::Setup ring{.Sprite = "icons/info", .RaycastTarget = true};
        return &root.Child("Ring", Place::Centred({4, 4})).With<Image>(ring);
    };
    const auto isClear = [](Vec2 from, Vec2 to) { return Helper::DetectObjectTo(from, to, "Zone", 0.1f); };
    // A point on the ring's stroke, near the left edge of a picture that reaches from -2 to 2.
    // Used as both ends, it tests a path without length.
    const Vec2 onRing(-1.55f, 0);

    addRing();
    EXPECT_FALSE(isClear({-2.2f, 0}, {-1, 0}));
    EXPECT_FALSE(isClear(onRing, onRing));
    EXPECT_TRUE(isClear({-1.2f, 0}, {-0.5f, 0})) << "the picture is clear inside its ring";
    EXPECT_TRUE(isClear({-2.2f, 3}, {2.2f, 3}));

    // The tagged ring covers the first one, which is still there without a tag, so only the
    // topmost image can decide.
    addRing()->Tagged("Zone");
    EXPECT_TRUE(isClear({-2.2f, 0}, {-1, 0}));
}

TEST_F(UtilsTest, AChildMadeASiblingFollowsAndGoesWithItsParent) {
    Object& parent = Scenes::Active().Child("Parent");
    const Ref<Object> child = parent.Child("Child", Place::Centred({0, 0}, {10, 0}));
    parent.Add<ChildLikeSiblingFollow>().Child = child;
    // The child leaves its parent in this frame, before the parent moves; from here on it is the
    // follower that must carry it along.
    Step();
    parent.SetPosition({5, 5});
    parent.SetScale(2);
    Step();
    EXPECT_EQ(child->Parent(), parent.Parent());
    // The offset of 10 grows with the parent's scale: 5 + 2 * 10 = 25.
    EXPECT_THAT(child->Position(), IsAt(25, 5));
    EXPECT_THAT(child->Scale(), IsAt(2, 2));

    parent.DestroyNow();
    EXPECT_FALSE(child);
}

TEST(ScreenFitting, APhoneFitsACanvasToItsWidthAndATabletToItsHeight) {
    // The last value is the side in world units that the canvas is fitted to. The tablets take the
    // height, 10, and the phone its width, which at 1000 by 2000 is half of that. A 16:9 screen
    // already counts as a tablet.
    const std::tuple<Int2, DeviceType, float> screens[] = {
        {{1000, 2000}, DeviceType::Phone, 5},
        {{1080, 1920}, DeviceType::Tablet, 10},
        {{1536, 2048}, DeviceType::Tablet, 10},
    };
    for (const auto& [size, type, side] : screens) {
        HostOptions options = Stage::DefaultOptions();
        options.ScreenSize = size;
        Stage stage(options);
        EXPECT_EQ(DeviceDetector::GetDeviceType(), type);

        Object& root = Scenes::Active();
        Camera& camera = root.Child("Camera").Add<Camera>();
        // The adjuster must reach this scaler although its object is inactive, and leave alone the
        // one that sits beside a Canvas.
        CanvasScaler& loose = root.Child("Loose").Inactive().Add<CanvasScaler>({.Match = 0.5f});
        CanvasScaler& overlay = root.Child("Overlay").With<Canvas>().Add<CanvasScaler>({.Match = 0.5f});
        root.Child("Adjuster").Add<PhoneToTabletCanvasScaler>();
        EXPECT_EQ(loose.Match, type == DeviceType::Tablet ? 1 : 0);
        EXPECT_EQ(overlay.Match, 0.5f);

        auto& world = root.Child("World").Add<WorldCanvasScaler>({.Camera = camera, .ReferenceResolution = {1, 1}});
        EXPECT_THAT(world.Owner().Scale(), IsAt(side, side));
        // The change is gradual: after half a second the factor is still above 0.81, and after 1.1
        // seconds it has arrived at 0.8.
        world.SetScaleFactor(0.8f, false);
        stage.Wait(0.5);
        EXPECT_GT(world.ScaleFactor, 0.81f);
        stage.Wait(0.6);
        EXPECT_THAT(world.Owner().Scale(), IsAt(side * 0.8f, side * 0.8f));
    }
}

} // namespace
