// One picture with every kind of drawing in it. It is left beside the test program as showcase.png, to be looked at.

#include "tests/engine/render/render_test.h"

namespace {

constexpr Color SKY_TOP = Color::Hex(0x171A45);
constexpr Color SKY_BOTTOM = Color::Hex(0xB85C86);
constexpr Color GROUND = Color::Hex(0x0C0C24);
constexpr Color LAMP = Color::Hex(0xFFC46B);
constexpr Color LAMP_CORE = Color::Hex(0xFFF3DC);
constexpr Color MINT = Color::Hex(0x7FD8D0);

constexpr std::string_view GREETINGS[] = {"Light the <b>quay</b> <color=#FFC46B>first</color>.", "أضئ الرصيف أولاً",
                                          "पहले घाट को रोशन करो", "จุดไฟที่ท่าเรือก่อน", "まず波止場に灯りをともして"};

class Showcase : public RenderTest {
protected:
    // Rows count downwards from the top, since y grows upwards: row 0 is centred at 2220 and row 1
    // at 2040. Column 5 is centred at 970, so a 140 pixel tile there ends at 1040.
    static Vec2 Tile(int column, int row) { return Vec2(110 + 172 * column, 2220 - 180 * row); }
    // Index 2 is the middle of the five rows, at 728, which is why the panel behind the greetings
    // is centred on it.
    static Vec2 GreetingPlace(int index) { return Vec2(540, 880 - 76 * index); }

    static Image& Show(Object& canvas, int column, int row, const Image::Setup& setup) {
        return canvas.Child("Tile", At(Tile(column, row), {140, 140})).Add<Image>(setup);
    }

    // The setup comes by value so that world space can be switched off here whatever the caller
    // passed. The points are then offsets from start, and one path can be drawn again elsewhere.
    static LineRenderer& Line(Object& canvas, Vec2 start, std::vector<Vec3> points, Stroke::Setup setup) {
        setup.WorldSpace = false;
        LineRenderer& line = canvas.Child("Line", At(start)).Add<LineRenderer>(setup);
        line.Points = std::move(points);
        return line;
    }

    // Later children cover earlier ones, so the sky comes first and the hills follow from back to
    // front. Each layer sits 140 lower than the one before, and the middle one is mirrored so that
    // its outline differs. GROUND has to stay last, because the test expects it in the bottom
    // corner.
    static void AddBackdrop(Object& canvas) {
        canvas.Child("Sky", Place::Fill()).Add<Image>({.Material = Material::MakeGradient(SKY_TOP, SKY_BOTTOM)});
        const Color layers[] = {Color::Hex(0x6B3A62), Color::Hex(0x40254A), GROUND};
        for (int i = 0; i < 3; ++i) {
            canvas.Child("Hills", Place::Band(Anchor::BOTTOM, -140.0f * i, 700))
                .With<Image>({.Sprite = "hills", .Color = layers[i]})
                .SetScale({i == 1 ? -1 : 1, 1});
        }
    }

    static void AddImages(Object& canvas) {
        Show(canvas, 0, 0, {.Sprite = Sprite::Circle(), .Color = MINT});
        Show(canvas, 1, 0, {.Sprite = Sprite::Circle(3)});
        Show(canvas, 2, 0, {.Sprite = Sprite::Rounded(40, 6), .Color = MINT}).Owner().Turned(20);
        Show(canvas, 3, 0, {.Sprite = Sprite::Glow(), .Color = LAMP, .Additive = true});
        Show(canvas, 4, 0, {.Sprite = "house", .Material = Material::MakeGradient(Color::WHITE, MINT)});
        Show(canvas, 5, 0, {.Sprite = "house"}).Owner().Scaled(0.4f);

        Show(canvas, 0, 1,
             {.Sprite = Sprite::Circle(10), .Color = LAMP, .Fill = FillMethod::Radial, .FillAmount = 0.7f});
        Show(canvas, 1, 1, {.Sprite = "house", .Fill = FillMethod::Vertical, .FillAmount = 0.5f});
        Show(canvas, 2, 1, {.Sprite = "quarters", .Fit = Fit::Inside}).Owner().Turned(-8);
        // The frame is wider than a tile: 86 is half the 172 between columns, so it is centred
        // between columns 3 and 4 and covers both, from 557 to 867.
        canvas.Child("Frame", At(Tile(3, 1) + Vec2(86, 0), {310, 130})).Add<Image>({.Sprite = "frame"});
        // A corner radius of 70 is half the side of 140, which rounds the square mask into a
        // circle.
        canvas.Child("Porthole", At(Tile(5, 1), {140, 140}))
            .With<Mask>({.CornerRadius = 70})
            .Child("View", Place::Fill())
            .Add<Image>({.Sprite = "quarters", .Fit = Fit::Cover});
    }

    static void AddLines(Object& canvas) {
        const std::vector<Vec3> path{{0, 0, 0}, {0, 300, 0}, {150, 300, 0}, {150, 150, 0}, {300, 0, 0}, {300, 200, 0}};
        // Three strokes lie on one path, widest first: a soft additive glow, the line itself and a
        // bright core. In another order the wide ones would cover the narrow ones.
        Line(canvas, {100, 1560}, path, {.Width = 90, .Color = LAMP.WithAlpha(0.45f), .Softness = 1, .Additive = true});
        Line(canvas, {100, 1560}, path, {.Width = 20, .Color = LAMP});
        Line(canvas, {100, 1560}, path, {.Width = 8, .Color = LAMP_CORE});
        // At an alpha of 0.4, a spot blended twice would reach 0.64, so strokes that overlap at a
        // bend would show up here.
        Line(canvas, {620, 1560}, path, {.Width = 44, .Color = MINT.WithAlpha(0.4f)});

        std::vector<Vec3> wave;
        // Steps of 10 are exact in a float, so the last point falls on 920 itself. That makes 93
        // points, and from a start at 80 the wave ends at 1000.
        for (float x = 0; x <= 920; x += 10) {
            wave.emplace_back(x, 40 * std::sin(x / 70), 0);
        }
        Line(canvas, {80, 1440}, wave, {.Width = 12, .Pattern = LinePattern::Dotted});
        Line(canvas, {80, 1370}, wave, {.Width = 12, .Color = MINT, .Pattern = LinePattern::Dashed, .PatternPitch = 5});
        LineRenderer& taper = Line(canvas, {80, 1290}, wave, {.Width = 44});
        // The quadratic ease keeps the line thin for long: halfway along, the curve has only
        // reached 0.25.
        taper.WidthCurve = {{0, 0}, {1, 1, Ease::InQuad}};
        taper.ColorGradient = Gradient::Between(MINT, LAMP.WithAlpha(0.5f));
        Line(canvas, {80, 1190}, wave, {.Width = 80, .Color = LAMP, .Softness = 1, .Material = Material::Make()})
            .Material->SetFloat(Material::LINE_FILL, 0.6f);
    }

    // The test measures brightness at these very places, so a light, burst or path that is moved
    // here needs its rectangle moved there too.
    static void AddLights(Object& canvas) {
        canvas.Child("Light", At({160, 1020})).Add<Light>({.Color = LAMP, .Intensity = 0.8f, .OuterRadius = 150});
        canvas.Child("Sparks", At({520, 1020}))
            .Add<ParticleSystem>(
                {.StartColor = LAMP_CORE, .Burst = 40, .Speed = {60, 260}, .Drag = 1, .Stretch = 2.5f});
        Object& comet = canvas.Child("Comet", At({740, 960}));
        comet.Add<TrailRenderer>({.Width = 24, .Color = MINT, .WorldSpace = false}).WidthCurve = {{0, 1}, {1, 0}};
        // The path takes 0.5 seconds, as long as the test waits, so the comet is near its end when
        // the picture is taken and the trail still lies behind it.
        Tween::Path(Prop::AnchoredPosition(comet), {{860, 1080}, {1000, 1000}}, 0.5f).SetEase(Ease::Linear);
    }

    // The dark panel reaches from 508 to 948 and so lies behind all five rows. Against it, the
    // bright pixels around a greeting are those of its letters.
    static void AddTexts(Object& canvas) {
        canvas.Child("Panel", At(GreetingPlace(2), {900, 440}))
            .With<Image>({.Sprite = Sprite::Rounded(44), .Color = GROUND})
            .Child("Edge", Place::Fill())
            .Add<Image>({.Sprite = Sprite::Rounded(44, 3), .Color = MINT});
        for (int i = 0; i < std::ssize(GREETINGS); ++i) {
            canvas.Child("Greeting", At(GreetingPlace(i), {860, 70})).Add<Text>({.Content = std::string(GREETINGS[i])});
        }
        canvas.Child("Title", At({540, 130}, {900, 200}))
            .With<Mask>({.Softness = {380, 0}})
            .Child("Text", Place::Fill())
            .Add<Text>({.Content = "Orvane", .Style = {.Size = 200, .Weight = FontWeight::Bold}, .Color = LAMP});
    }

    /// The share of a rectangle of the screen that is brighter than mid-grey.
    float BrightShare(Vec2 centre, Vec2 size) const {
        // Green stands in for brightness. The sky, hills and ground stay below 0.37 in green,
        // while MINT, LAMP and LAMP_CORE are above 0.75, so a threshold of 0.5 parts drawing from
        // backdrop. One sample is taken per logical pixel, 8100 for a 90 by 90 rectangle; an empty
        // rectangle would divide by zero.
        float bright = 0;
        for (float y = -size.y / 2; y < size.y / 2; ++y) {
            for (float x = -size.x / 2; x < size.x / 2; ++x) {
                bright += ColorAt(centre + Vec2(x, y)).g > 0.5f;
            }
        }
        return bright / (size.x * size.y);
    }
};

TEST_F(Showcase, HasEveryKindOfDrawing) {
    Build([](Object& root) {
        // The scenery is drawn through the camera that carries the bloom. The words go on an
        // overlay canvas of their own.
        Camera& camera = root.Child("Camera").With<Bloom>({.Tint = LAMP}).Add<Camera>();
        Object& scenery = root.Child("Scenery").With<Canvas>({.Mode = RenderMode::Camera, .Camera = camera});
        AddBackdrop(scenery);
        AddImages(scenery);
        AddLines(scenery);
        AddLights(scenery);
        AddTexts(root.Child("Words").With<Canvas>());
    });
    Wait(0.5);
    // Keeping the picture in Seen matters, because ColorAt and BrightShare read from there. The
    // link is resolved first, so the folder doesn't depend on where the test was started.
    Seen = Screenshot(std::filesystem::read_symlink("/proc/self/exe").replace_filename("showcase.png"));

    EXPECT_THAT(Logged.Errors(), testing::IsEmpty());
    EXPECT_THAT(ColorAt({1, 2339}), Resembles(SKY_TOP));
    // The right edge at this height is clear of the hills, which end at 700, and of the panel,
    // which ends at x 990, so the plain gradient shows about 43 percent of the way up.
    EXPECT_THAT(ColorAt({1079, 1000}), Resembles(Mix(SKY_BOTTOM, SKY_TOP, 1000 / 2340.0f)));
    EXPECT_THAT(ColorAt({0, 0}), Resembles(GROUND)) << "a backdrop reaches the very corner";
    // Half the diagonal of this square is about 64, less than the disc's radius of 70, so the
    // whole square lies inside it.
    EXPECT_GT(BrightShare(Tile(0, 0), {90, 90}), 0.99f) << "disc";
    // The first upstroke runs from 1560 to 1860 at x 100 and is 20 wide; this strip of 16 stays
    // within it.
    EXPECT_GT(BrightShare({100, 1700}, {16, 100}), 0.99f) << "line";
    EXPECT_GT(BrightShare({160, 1020}, {40, 40}), 0.99f) << "light";
    EXPECT_GT(BrightShare({520, 1020}, {220, 160}), 0.01f) << "particles";
    EXPECT_GT(BrightShare({880, 1060}, {200, 80}), 0.05f) << "trail";
    for (int i = 0; i < std::ssize(GREETINGS); ++i) {
        // Too little ink means that the letters are missing, and too much that something solid
        // stands in their place.
        const float ink = BrightShare(GreetingPlace(i), {240, 50});
        EXPECT_TRUE(ink > 0.05f && ink < 0.4f) << GREETINGS[i] << " covers " << ink;
    }
}

} // namespace
