/*
 * Draws small scenes and compares single pixels with colours worked out by hand. Look renders the
 * stage, and ColorAt then reads the result in screen pixels counted from the bottom left, so a
 * change to the scene needs another Look before it can be seen. The sample points are chosen so
 * that a plausible mistake, such as a wrong order, a missing turn or a doubled blend, gives
 * another colour. Margins of a few pixels keep them off smoothed edges.
 */
#include "tests/engine/render/render_test.h"

namespace {

using Drawing = RenderTest;

constexpr Vec2 MIDDLE{540, 1170};
// What white at half alpha gives over black; elsewhere it serves as a backdrop that is neither
// black nor white.
constexpr Color HALF_WHITE{0.5f, 0.5f, 0.5f};

TEST_F(Drawing, GoesByCameraThenSortingThenTree) {
    // A bar runs from fromX to the right edge of the screen, so each later draw hides the earlier
    // ones from its start onwards. The samples at 10, 210, 410 and so on then read out the drawing
    // order from left to right.
    const auto bar = [](Object& parent, float fromX, Color color) {
        parent.Child("Bar", Place::Fill({.Left = fromX})).Add<Image>({.Color = color});
    };
    Build([&](Object& root) {
        // Comes first in the tree but is drawn second for its greater depth, and has to leave what
        // the back camera drew in place.
        Camera& front = root.Child("Front").Add<Camera>({.Depth = 1});
        Camera& back = root.Child("Back").Add<Camera>({.Background = HALF_WHITE});
        bar(root.Child("Overlay").With<Canvas>({.SortingOrder = -9}), 900, Color::WHITE);
        bar(root.Child("Near").With<Canvas>({.Mode = RenderMode::Camera, .Camera = front, .SortingOrder = -5}), 700,
            RED);
        Object& far = root.Child("Far").With<Canvas>({.Mode = RenderMode::Camera, .Camera = back});
        // Created before its siblings, so only the overriding order of 1 can bring it above them.
        bar(far.Child("Raised", Place::Fill()).With<Canvas>({.SortingOrder = 1, .OverrideSorting = true}), 500, BLUE);
        bar(far, 100, RED);
        bar(far, 300, GREEN);
    });
    Look();
    const Color expected[] = {HALF_WHITE, RED, GREEN, BLUE, RED, Color::WHITE};
    for (int i = 0; i < std::ssize(expected); ++i) {
        EXPECT_THAT(ColorAt({200 * i + 10, 1000}), Resembles(expected[i])) << i;
    }
}

TEST_F(Drawing, GroupsFadeAndLightAdds) {
    Object& group = Overlay().Child("Group", Place::Fill());
    group.Add<CanvasGroup>().Alpha = 0.5f;
    group.Child("Paint", Place::Fill()).Add<Image>({.Color = RED});
    group.Child("Light", At(MIDDLE, {200, 200})).Add<Image>({.Color = BLUE.WithAlpha(0.5f), .Additive = true});
    Look();
    // Red at half alpha leaves 0.5. The light has 0.5 * 0.5 = 0.25 of blue, which is added;
    // blending it over would have lowered the red to 0.375.
    EXPECT_THAT(ColorAt(MIDDLE), Resembles(Color{0.5f, 0, 0.25f}));
}

TEST_F(Drawing, MasksNestTurnAndCanBeIgnored) {
    Object& upperHalf = Overlay().Child("Upper", Place::Fill({.Bottom = MIDDLE.y})).With<Mask>();
    // Centred on the lower edge of the upper half, so half of it is cut off. Turned by 45 degrees
    // its corners reach 283 from the centre instead of 200.
    Object& diamond = upperHalf.Child("Diamond", Place::At(Anchor::BOTTOM, {0, 0}, {400, 400})).Turned(45).With<Mask>();
    diamond.Child("Paint", Place::Centred({2000, 2000})).Add<Image>({.Color = RED});
    // An offset of (-400, -400) turned by 45 degrees points straight down, 566 from the middle.
    // That is outside both masks, where it shows only because it ignores them.
    diamond.Child("Free", Place::Centred({40, 40}, {-400, -400})).Add<Image>({.Color = GREEN}).Maskable = false;
    Look();
    // 260 up is inside the turned mask but outside an unturned one; (180, 180) is the reverse. Ten
    // below the middle is inside the diamond but cut off by the outer mask.
    EXPECT_THAT(ColorAt(MIDDLE + Vec2(0, 260)), Resembles(RED));
    EXPECT_THAT(ColorAt(MIDDLE + Vec2(180, 180)), Resembles(Color::BLACK));
    EXPECT_THAT(ColorAt(MIDDLE + Vec2(0, -10)), Resembles(Color::BLACK));
    EXPECT_THAT(ColorAt(MIDDLE + Vec2(0, -566)), Resembles(GREEN));
}

TEST_F(Drawing, PicturesStandUprightFromAnySource) {
    // The rows run from the top: red and green, then blue and a clear pixel, the same quarters as
    // in the "quarters" picture.
    const Bitmap pixels{2, 2, {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 0, 0, 0, 0}};
    const auto texture = std::make_shared<RenderTexture>(Int2(400, 400));
    Build([&](Object& root) {
        Camera& camera = root.Child("Camera").Add<Camera>();
        camera.Target = texture;
        root.Child("Filmed")
            .With<Canvas>({.Mode = RenderMode::Camera, .Camera = camera})
            .With<Image>({.Sprite = "quarters"});
    });
    // The backdrop has to show through the clear quarter, also when the picture comes from a
    // camera's texture.
    Object& canvas = Overlay().With<Image>({.Color = HALF_WHITE});
    Image& image = canvas.Child("Image", At(MIDDLE, {200, 200})).Add<Image>();
    for (const Sprite& sprite : {Sprite("quarters"), Sprite::FromBitmap(pixels), Sprite::FromTexture(texture)}) {
        image.Sprite = sprite;
        Look();
        // The samples lie at the centres of the four quarters, which for the 2 by 2 bitmap are the
        // centres of its pixels, where smoothing mixes in no neighbour.
        EXPECT_THAT(ColorAt(MIDDLE + Vec2(-50, 50)), Resembles(RED));
        EXPECT_THAT(ColorAt(MIDDLE + Vec2(50, 50)), Resembles(GREEN));
        EXPECT_THAT(ColorAt(MIDDLE + Vec2(-50, -50)), Resembles(BLUE));
        EXPECT_THAT(ColorAt(MIDDLE + Vec2(50, -50)), Resembles(HALF_WHITE));
    }
}

TEST_F(Drawing, NineSlicesKeepTheirBorder) {
    Overlay().Child("Frame", At(MIDDLE, {800, 400})).Add<Image>({.Sprite = "frame"});
    Look();
    // 4 from the edge is border and 14 is inside. Stretching the 96 pixels of the frame to 800
    // would widen the border about eightfold and reach the second point. The last point is in the
    // rounded corner, which has to stay clear.
    EXPECT_THAT(ColorAt(MIDDLE + Vec2(396, 150)), Resembles(Color::WHITE));
    EXPECT_THAT(ColorAt(MIDDLE + Vec2(386, 150)), Resembles(Color::Hex(0x202050)));
    EXPECT_THAT(ColorAt(MIDDLE + Vec2(396, 196)), Resembles(Color::BLACK));
}

TEST_F(Drawing, FillsShowTheirShare) {
    struct Case {
        FillMethod Method;
        float Amount;
        bool Reversed;
        std::string_view Lit; ///< the quarters, clockwise from the top right
    };
    Image& image = Overlay().Child("Image", At(MIDDLE, {400, 400})).Add<Image>({.Sprite = Sprite::Circle()});
    for (const Case& test : std::initializer_list<Case>{{FillMethod::Horizontal, 0.5f, false, "..##"},
                                                        {FillMethod::Horizontal, 0.5f, true, "##.."},
                                                        {FillMethod::Vertical, 0.5f, false, ".##."},
                                                        {FillMethod::Radial, 0.2f, false, "#..."},
                                                        {FillMethod::Radial, 0.7f, true, ".###"},
                                                        {FillMethod::Radial, 0, false, "...."}}) {
        image.Fill = test.Method;
        image.FillAmount = test.Amount;
        image.FillReversed = test.Reversed;
        Look();
        std::string lit;
        // The points lie on the diagonals, an eighth, three, five and seven eighths of a turn
        // clockwise from the top. A radial fill of 0.2 thus lights the first alone, and a reversed
        // one of 0.7 the other three.
        for (const Vec2& quarter : {Vec2(1, 1), Vec2(1, -1), Vec2(-1, -1), Vec2(-1, 1)}) {
            lit += ColorAt(MIDDLE + quarter * 100.0f).r > 0.5f ? '#' : '.';
        }
        EXPECT_EQ(lit, test.Lit);
    }
}

TEST_F(Drawing, TranslucentLinesAreEvenThroughEveryJoin) {
    constexpr float WIDTH = 60;
    // A right angle, a repeated point, a sharp turn, a curve in short steps, and a head that has only just left its
    // cell.
    const std::vector<Vec3> points{{100, 100, 0}, {100, 400, 0}, {400, 400, 0}, {400, 400, 0}, {250, 200, 0},
                                   {245, 191, 0}, {241, 181, 0}, {239, 171, 0}, {239, 60, 0},  {243, 60, 0}};
    Overlay().Add<LineRenderer>({.Width = WIDTH, .Color = Color::WHITE.WithAlpha(0.5f)}).Points = points;
    Look();
    // Scans the area on a grid of 2 pixels and compares it with the distance to the nearest
    // segment: within half the width the colour has to be the same throughout. Where a join was
    // painted twice it would be 0.75 instead of 0.5.
    for (Vec2 pixel(1, 1); pixel.y < 500; pixel = pixel.x < 700 ? pixel + Vec2(2, 0) : Vec2(1, pixel.y + 2)) {
        float distance = WIDTH;
        for (std::size_t i = 1; i < points.size(); ++i) {
            const Vec2 from = points[i - 1];
            const Vec2 span = Vec2(points[i]) - from;
            // The lower bound of 1 avoids dividing zero by zero at the repeated point, whose
            // distance is then simply that to the point.
            const float along = glm::dot(pixel - from, span) / std::max(glm::dot(span, span), 1.0f);
            distance = std::min(distance, glm::distance(pixel, from + span * Clamp01(along)));
        }
        // Pixels within 2 of the outline are smoothed and may have a shade in between, so they are
        // skipped.
        if (std::abs(distance - WIDTH / 2) > 2) {
            ASSERT_THAT(ColorAt(pixel), Resembles(distance < WIDTH / 2 ? HALF_WHITE : Color::BLACK))
                << pixel.x << ", " << pixel.y;
        }
    }
}

TEST_F(Drawing, DotsBeginWhereTheFilledLineEnds) {
    const std::vector<Vec3> points{{100, 100, 0}, {900, 100, 0}};
    Object& canvas = Overlay();
    LineRenderer& dotted = canvas.Child("Dotted").Add<LineRenderer>({.Width = 40, .Pattern = LinePattern::Dotted});
    dotted.Points = points;
    // The width is 0 up to 0.45 of the length and then jumps to 1. On a line from 100 to 900 that
    // is at 100 + 0.45 * 800 = 460, where the red fill ends as well.
    dotted.WidthCurve = {{0, 0}, {0.45f, 1, Ease::Step}};
    LineRenderer& filled =
        canvas.Child("Filled").Add<LineRenderer>({.Width = 10, .Color = RED, .Material = Material::Make()});
    filled.Points = points;
    filled.Material->SetFloat(Material::LINE_FILL, 0.45f);
    Look();
    EXPECT_THAT(ColorAt({450, 100}), Resembles(RED));
    // 12 above the centre is outside the thin red line, which reaches 5, but within the 20 of a
    // dot, so black shows that no dot lies hidden beneath the fill.
    EXPECT_THAT(ColorAt({400, 112}), Resembles(Color::BLACK));
    EXPECT_THAT(ColorAt({500, 100}), Resembles(Color::WHITE));
    EXPECT_THAT(ColorAt({550, 100}), Resembles(Color::BLACK));
}

TEST_F(Drawing, BloomIsTintedAndSparesOverlaysAndTheLowestQuality) {
    Build([](Object& root) {
        Camera& camera = root.Child("Camera").With<Bloom>({.Tint = RED, .Intensity = 1}).Add<Camera>();
        Object& canvas = root.Child("Lit").With<Canvas>({.Mode = RenderMode::Camera, .Camera = camera});
        canvas.Child("Bright", At({300, 500}, {200, 200})).Add<Image>();
        canvas.Child("Dim", At({300, 1000}, {200, 200})).Add<Image>({.Color = HALF_WHITE});
    });
    Overlay().Child("Bright", At({300, 1500}, {200, 200})).Add<Image>();
    Look();
    // The samples are 10 beyond the squares' right edge at 400, so any light there is glow. Green
    // at exactly 0 shows the tint, and black beside the grey square shows that it is too dim to
    // glow.
    EXPECT_GT(ColorAt({410, 500}).r, 0.2f);
    EXPECT_EQ(ColorAt({410, 500}).g, 0);
    EXPECT_EQ(ColorAt({410, 1000}), Color::BLACK);
    EXPECT_EQ(ColorAt({410, 1500}), Color::BLACK);

    Application::QualityLevel = 0;
    Look();
    EXPECT_EQ(ColorAt({410, 500}), Color::BLACK);
}

TEST_F(Drawing, ParticlesBurstStreamAndDieWithoutTouchingTheGamesChance) {
    Random::Seed(7);
    const int undisturbed = Random::Range(0, 1 << 30);
    // The same seed again: if the particles drew their random speeds from the game's generator,
    // the last line would get another number.
    Random::Seed(7);
    ParticleSystem& system = Overlay().Add<ParticleSystem>({.Rate = 20, .Burst = 5, .Lifetime = 1, .Speed = {0, 99}});
    EXPECT_EQ(system.Count(), 5);
    Wait(3);
    // The burst has died by now, and 20 a second living for 1 second keep about 20 alive.
    EXPECT_NEAR(system.Count(), 20, 1);
    system.Stop();
    // Stopping ends the stream but spares what is alive: half a lifetime later about half is left,
    // and after 1.1 seconds nothing.
    Wait(0.5);
    EXPECT_NEAR(system.Count(), 10, 1);
    Wait(0.6);
    EXPECT_EQ(system.Count(), 0);
    EXPECT_EQ(Random::Range(0, 1 << 30), undisturbed);
}

} // namespace
