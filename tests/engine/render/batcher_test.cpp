/*
 * Checks how the batcher turns a canvas into draw calls and how the picture cache rasterises,
 * stores and evicts what they show. The Batching fixture builds draw lists without needing their
 * pixels, so tests can count calls, quads, texture bytes and pending rasters; those that call Look
 * check colours as well. Other tests drive a PictureCache of their own, where BeginFrame marks the
 * frames and Find asks for a picture at a scale. Most limits rest on the half resolution that
 * Batch uses.
 */
#include "engine/render/batcher.h"
#include "engine/render/picture.h"
#include "tests/engine/render/render_test.h"

#include <thread>

namespace {

class Batching : public RenderTest {
protected:
    // Steps first, so that layout and tweens are up to date, then builds at half the screen's
    // size. Lengths on the canvas are thus halved in pixels: an image 200 wide is rasterised for
    // 100.
    const DrawList& Batch() {
        Step();
        return m_Batcher.Build(Screen::Size() / 2.0f);
    }

    std::size_t TextureBytes() const { return m_Batcher.Pictures().Bytes(); }

private:
    Batcher m_Batcher;
};

TEST_F(Batching, SmallThingsOfEveryKindShareOneDrawCall) {
    Object& canvas = Overlay();
    for (int i = 0; i < 20; ++i) {
        // The six things of a row share one place and overlap, so they can't be reordered to save
        // calls. A single call is possible only if gradients, shapes, pictures, lights, text and
        // lines need no change of state between them.
        const Place place = At({500, 100 * i}, {80, 80});
        canvas.Child("Plain", place).Add<Image>({.Material = Material::MakeGradient(RED, BLUE)});
        canvas.Child("Ring", place).Add<Image>({.Sprite = Sprite::Circle(3)});
        canvas.Child("Picture", place).Add<Image>({.Sprite = i % 2 ? "house" : "frame"});
        canvas.Child("Light", place).Add<Light>();
        canvas.Child("Text", place).Add<Text>({.Content = std::to_string(i)});
        canvas.Child("Guide", place).Add<LineRenderer>({.Width = 4}).Points = {{0, 0, 0}, {100, 100, 0}};
    }
    EXPECT_EQ(Batch().DrawCallCount(), 1);
}

TEST_F(Batching, DrawsThatOverlapNothingInBetweenJoinTheirLikeFurtherBack) {
    // Rows of a large card, a small square on it and a bent line over both: a call for each kind, however many rows.
    Object& canvas = Overlay();
    // Rows are 400 apart and cards 300 high, so nothing in one row touches another. A card can
    // therefore move back past the squares and lines of earlier rows to join the first card, and
    // fifteen draws become three calls.
    for (int row = 0; row < 5; ++row) {
        const float y = 300 + 400 * row;
        canvas.Child("Card", At({540, y}, {900, 300})).Add<Image>({.Sprite = Sprite::Rounded(20), .Color = BLUE});
        canvas.Child("Square", At({300, y}, {100, 100})).Add<Image>({.Color = RED});
        canvas.Child("Line").Add<LineRenderer>({.Width = 20, .Color = GREEN}).Points = {
            {250, y - 100, 0}, {700, y - 100, 0}, {700, y + 100, 0}};
    }
    EXPECT_EQ(Batch().DrawCallCount(), 3);
    Look();
    for (int row = 0; row < 5; ++row) {
        const float y = 300 + 400 * row;
        // The four points hit the bare card, the square, and the line's horizontal and vertical
        // parts, so merging that upset the order within a row would show as a wrong colour.
        EXPECT_THAT(ColorAt({500, y}), Resembles(BLUE)) << row;
        EXPECT_THAT(ColorAt({300, y}), Resembles(RED)) << row;
        EXPECT_THAT(ColorAt({280, y - 100}), Resembles(GREEN)) << row;
        EXPECT_THAT(ColorAt({700, y}), Resembles(GREEN)) << row;
    }
}

// "Over" begins at 700 and "Under" ends at 650, so these two alone could share a call. But "Over"
// also covers the first square from 700 to 750, and joining "Under" would put it beneath. The
// second square is likewise held back by "Over", which leaves four calls.
TEST_F(Batching, ADrawOverAnEarlierOneOfAnotherCallStaysOverIt) {
    Object& canvas = Overlay();
    canvas.Child("Under", At({540, 500}, {900, 300})).Add<Image>({.Sprite = Sprite::Rounded(20), .Color = BLUE});
    canvas.Child("Square", At({540, 700}, {100, 100})).Add<Image>({.Color = RED});
    canvas.Child("Over", At({540, 850}, {900, 300})).Add<Image>({.Sprite = Sprite::Rounded(20), .Color = GREEN});
    canvas.Child("Square", At({540, 900}, {100, 100})).Add<Image>({.Color = RED});
    EXPECT_EQ(Batch().DrawCallCount(), 4);
    Look();
    // At 670 the square lies bare, at 730 it is covered by "Over", and at 900 the second square is
    // on top.
    EXPECT_THAT(ColorAt({540, 670}), Resembles(RED));
    EXPECT_THAT(ColorAt({540, 730}), Resembles(GREEN));
    EXPECT_THAT(ColorAt({540, 900}), Resembles(RED));
}

TEST_F(Batching, WidePicturesShareTheAtlasAndSoTheCallsOfSmallOnes) {
    // Layered like scenery: each hill over the house before it. Each is drawn from 540 by 250 pixels.
    const Sprite hill = Sprite::FromBitmap({540, 250, std::vector<std::uint8_t>(540 * 250 * Bitmap::CHANNELS, 255)});
    const Sprite house = Sprite::FromBitmap({50, 50, std::vector<std::uint8_t>(50 * 50 * Bitmap::CHANNELS, 255)});
    Object& canvas = Overlay();
    // Hill 0 spans 150 to 650, its house 550 to 650 and hill 1 450 to 950. The house has to be
    // drawn between the two hills, so the eight draws make one call only if both pictures are in
    // the same texture.
    for (int i = 0; i < 4; ++i) {
        canvas.Child("Hill", At({540, 400 + 300 * i}, {1080, 500})).Add<Image>({.Sprite = hill});
        canvas.Child("House", At({540, 600 + 300 * i}, {100, 100})).Add<Image>({.Sprite = house});
    }
    EXPECT_EQ(Batch().DrawCallCount(), 1);
}

TEST_F(Batching, WhatCannotBeSeenIsNeitherDrawnNorRasterised) {
    Object& canvas = Overlay();
    // Repeats one visible picture, so that what differs in each line below is the sole reason for
    // it to be skipped.
    const auto picture = [](Object& parent, Vec2 centre = {500, 500}) -> Image& {
        return parent.Child("Picture", At(centre, {100, 100})).Add<Image>({.Sprite = "house"});
    };
    picture(canvas, {-100, 500});
    picture(canvas).SetAlpha(0);
    picture(canvas).Owner().Scaled(0);
    picture(canvas.Child("Inactive", Place::Fill()).Inactive());
    // The mask covers 0 to 100 both ways, while the picture is centred 500 from the mask's own
    // corner and so lies wholly outside.
    picture(canvas.Child("Masked", At({50, 50}, {100, 100})).With<Mask>());
    picture(canvas).Owner().Add<CanvasGroup>().Alpha = 0;
    picture(canvas).Owner().Add<Canvas>().SetEnabled(false);
    Camera& unwatched = Scenes::Active().Child("Camera").Add<Camera>();
    // The camera films into a texture that no sprite shows, so its whole canvas can be skipped.
    unwatched.Target = std::make_shared<RenderTexture>(Int2(800, 800));
    picture(Scenes::Active().Child("Filmed").With<Canvas>({.Mode = RenderMode::Camera, .Camera = unwatched}));

    EXPECT_EQ(Batch().QuadCount(), 0);
    // Zero bytes means that no texture was even allocated, which is stricter than drawing no
    // quads.
    EXPECT_EQ(TextureBytes(), 0u);
}

// The house grows from 50 to 100 pixels over the tween. Rasterising at the exact size would make a
// new raster for nearly each frame; sizes in steps need only a few.
TEST_F(Batching, AGrowingPictureIsRasterisedOnlyAFewTimes) {
    Object& house = Overlay().Child("House", At({500, 500}, {200, 200})).With<Image>({.Sprite = "house"}).Scaled(0.5f);
    Tween::To(Prop::Scale(house), 1.0f, 1);
    for (int frame = 0; frame < 59; ++frame) {
        Batch();
    }
    // Pending is read here as the tally of rasters made over the sixty batches, this last one
    // included.
    EXPECT_LE(Batch().Calls.at(0).Texture->Pending.size(), 3u);
}

TEST_F(Batching, APictureThatSwaysAboutTheEdgeOfAStepIsRasterisedOnce) {
    // From 94 to 102 pixels, about the edge of a step at 98.
    Object& house = Overlay().Child("House", At({500, 500}, {196, 196})).With<Image>({.Sprite = "house"}).Scaled(0.96f);
    // The yoyo takes the size back and forth across the step's edge. Choosing the step from the
    // current size alone would rasterise anew after a crossing, so a raster already made has to
    // serve on both sides.
    Tween::To(Prop::Scale(house), 1.04f, 0.25f).SetLoops(Tween::FOREVER, Loop::Yoyo);
    for (int frame = 0; frame < 59; ++frame) {
        Batch();
    }
    EXPECT_EQ(Batch().Calls.at(0).Texture->Pending.size(), 1u);
}

TEST_F(Batching, ADrawingStretchedOutOfShapeIsRasterisedStretched) {
    Overlay().Child("Hills", At({540, 500}, {1000, 100})).Add<Image>({.Sprite = "hills"});
    const Bitmap& pixels = Batch().Calls.at(0).Texture->Pending.at(0).Pixels;
    // Drawn 500 pixels across and 50 down: at its larger scale both ways it would be some 330 down.
    EXPECT_GE(pixels.Width, 500);
    // Twice the 50 needed leaves some slack and still rules out the 330 of an even scale.
    EXPECT_LE(pixels.Height, 2 * 50);
}

TEST_F(Batching, AMissingPictureIsLoggedOnceAndDrawsNothing) {
    Object& canvas = Overlay();
    canvas.Child("One", Place::Fill()).Add<Image>({.Sprite = "nothing"});
    // The second image fits its sprite in another way and so asks for the missing picture by
    // another path. Two images over two batches give four chances to log, of which one may be
    // used.
    canvas.Child("Two", Place::Fill()).Add<Image>({.Sprite = "nothing", .Fit = Fit::Inside});
    Batch();
    EXPECT_EQ(Batch().QuadCount(), 0);
    EXPECT_EQ(Logged.Count("\"nothing\""), 1);
}

TEST_F(Batching, TextureMemoryStaysBoundedAsPicturesComeAndGo) {
    // Four mebibytes. A picture below takes 1200 * 100 * 4 = 480000 bytes, so the 21 made in this
    // test come to more than twice the budget and some have to be evicted.
    constexpr std::size_t BUDGET = 4 << 20;
    PictureCache cache(BUDGET);
    // Too wide to share the atlas.
    const auto opaque = [] {
        constexpr Int2 SIZE{1200, 100};
        return Picture(Bitmap{SIZE.x, SIZE.y, std::vector<std::uint8_t>(SIZE.x * SIZE.y * Bitmap::CHANNELS, 255)});
    };
    const Picture kept = opaque();
    // Comparing the texture's address later shows that the kept picture was never evicted and
    // loaded again.
    const Texture* keptTexture = cache.Find(kept, 1).Texture;
    for (int frame = 0; frame < 20; ++frame) {
        cache.BeginFrame();
        // Each call makes a new Picture, which the cache stores apart even though the pixels are
        // equal. It is gone after this statement and never asked for again, so it is the one to
        // evict.
        cache.Find(opaque(), 1);
        EXPECT_EQ(cache.Find(kept, 1).Texture, keptTexture);
    }
    // The size is read just after a frame begins, when the last frame's pictures are no longer in
    // use and may go.
    cache.BeginFrame();
    EXPECT_LE(cache.Bytes(), BUDGET);
}

TEST_F(Batching, PicturesOfUnlikeHeightsFillMostOfTheAtlasWithoutOverlapping) {
    // Together they need less than half of the atlas.
    constexpr int COUNT = 40;
    std::vector<Picture> pictures;
    for (int i = 0; i < COUNT; ++i) {
        // Heights rise from 20 to 293 in steps of 7. That is a hard order for packing in rows,
        // because a row opened for one picture is too low for the next.
        const Int2 size(300, 20 + 7 * i);
        pictures.emplace_back(
            Bitmap{size.x, size.y, std::vector<std::uint8_t>(size.x * size.y * Bitmap::CHANNELS, 255)});
    }
    PictureCache cache;
    std::vector<Raster> rasters;
    for (const Picture& picture : pictures) {
        rasters.push_back(cache.Find(picture, 1));
    }
    for (int i = 0; i < COUNT; ++i) {
        // Sharing one texture shows that the space was used well; the comparison of pairs shows
        // that it was not gained by placing one picture over another.
        EXPECT_EQ(rasters[i].Texture, rasters[0].Texture) << i;
        for (int j = 0; j < i; ++j) {
            EXPECT_FALSE(rasters[i].Coordinates.Overlaps(rasters[j].Coordinates)) << i << " and " << j;
        }
    }
}

TEST_F(Batching, PastItsRasterTimeAFrameShowsNewDrawingsCoarseUntilTheyAreMadeWhole) {
    // Separate pictures with equal content, so the cache can't answer one with the raster of
    // another. Texel.x is one over the raster's width, which tells a whole raster of 200 from a
    // coarse one of 50.
    const auto drawing = [] {
        return Picture(R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100">)"
                       R"(<rect width="200" height="100" fill="#FFFFFF"/></svg>)");
    };
    const Picture first = drawing();
    const Picture second = drawing();
    const Picture third = drawing();
    PictureCache cache;
    // So short that the first drawing uses it up. That one is still made whole, as the time is
    // found to be spent only afterwards.
    cache.RasterTime = std::chrono::microseconds(1);
    cache.BeginFrame();
    EXPECT_FLOAT_EQ(cache.Find(first, 1).Texel.x, 1.0f / 200);
    EXPECT_FLOAT_EQ(cache.Find(second, 1).Texel.x, 1.0f / 50);
    // Coarse rasters have their time too, and past it a drawing waits for its thread with nothing to show.
    EXPECT_FALSE(cache.Find(third, 1).Texture);
    // The whole ones are made on other threads meanwhile; until a frame takes one in, the coarse one stands in.
    for (int frame = 0; frame < 1000 && cache.Find(second, 1).Texel.x != 1.0f / 200; ++frame) {
        // Asked for again before BeginFrame, the answer has to stay the same within the frame,
        // even if the thread has finished by now.
        EXPECT_FLOAT_EQ(cache.Find(second, 1).Texel.x, 1.0f / 50);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        cache.BeginFrame();
    }
    EXPECT_FLOAT_EQ(cache.Find(second, 1).Texel.x, 1.0f / 200);
    EXPECT_FLOAT_EQ(cache.Find(first, 1).Texel.x, 1.0f / 200);
    // A later frame may show it coarse until it is whole.
    for (int frame = 0; frame < 1000 && cache.Find(third, 1).Texel.x != 1.0f / 200; ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        cache.BeginFrame();
    }
    EXPECT_FLOAT_EQ(cache.Find(third, 1).Texel.x, 1.0f / 200);

    // A drawing too large for any frame is never rasterised whole on the frame's own thread.
    const Picture large(R"(<svg xmlns="http://www.w3.org/2000/svg" width="1000" height="1000">)"
                        R"(<rect width="1000" height="1000" fill="#FFFFFF"/></svg>)");
    // A full second is plenty, so it is the drawing's size and not spent time that makes it
    // coarse: 1000 / 4 = 250.
    cache.RasterTime = std::chrono::seconds(1);
    cache.BeginFrame();
    EXPECT_FLOAT_EQ(cache.Find(large, 1).Texel.x, 1.0f / 250);
    const Picture photograph(Bitmap{1000, 1000, std::vector<std::uint8_t>(1000 * 1000 * Bitmap::CHANNELS, 255)});
    // A bitmap gets no coarse version here, unlike a drawing, so there is nothing to show until
    // the whole one is ready.
    EXPECT_FALSE(cache.Find(photograph, 1).Texture);
    for (int frame = 0; frame < 1000 && !cache.Find(photograph, 1).Texture; ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        cache.BeginFrame();
    }
    EXPECT_FLOAT_EQ(cache.Find(photograph, 1).Texel.x, 1.0f / 1000);

    // Zero lifts the limit instead of forbidding all work: both new drawings come out whole within
    // one frame.
    cache.RasterTime = {};
    const Picture fourth = drawing();
    const Picture fifth = drawing();
    cache.BeginFrame();
    EXPECT_FLOAT_EQ(cache.Find(fourth, 1).Texel.x, 1.0f / 200);
    EXPECT_FLOAT_EQ(cache.Find(fifth, 1).Texel.x, 1.0f / 200);
}

TEST_F(Batching, AnAtlasThatFillsUpInMidFrameLosesNothing) {
    constexpr int SIDE = 300;
    constexpr int COUNT = 40;
    // Goes from 255 down to 60 in steps of 5, so that a swatch showing another one's pixels can be
    // told by its colour.
    const auto shade = [](int index) { return static_cast<std::uint8_t>(255 - 5 * index); };
    Object& canvas = Overlay();
    for (int i = 0; i < COUNT; ++i) {
        const Bitmap pixels{SIDE, SIDE, std::vector<std::uint8_t>(SIDE * SIDE * Bitmap::CHANNELS, shade(i))};
        // Forty bitmaps of 300 by 300 come to 3.6 million pixels. The swatches lie edge to edge
        // without overlapping, so each can be sampled by itself.
        canvas.Child("Swatch", At({540, 50 * i + 25}, {1000, 50})).Add<Image>({.Sprite = Sprite::FromBitmap(pixels)});
    }
    // The second frame finds the pictures already cached, and must show them as well as the one
    // that filled the atlas.
    for (int frame = 0; frame < 2; ++frame) {
        Look();
        for (int i = 0; i < COUNT; ++i) {
            // The shade is in the alpha channel too, so over black it counts twice: 205 gives (205
            // / 255)² = 0.646. The closest neighbours, 65 and 60, differ by 0.0096, which is more
            // than the tolerance.
            EXPECT_NEAR(ColorAt({540, 50 * i + 25}).r, std::pow(shade(i) / 255.0f, 2), 0.005f) << i;
        }
    }
}

} // namespace
