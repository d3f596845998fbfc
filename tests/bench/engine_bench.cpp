// The engine's budget: a frame of 2,000 objects and 200 running tweens, updated and batched, takes at most 0.5 ms and
// 40 draw calls.

#include "tests/bench/frames.h"

namespace {

constexpr int OBJECTS = 2000;
// Counted in tokens: the first 200 of the 500 get one tween each.
constexpr int TWEENS = 200;
// Must match the number of objects that BuildToken makes, itself included, or the crowd no longer
// adds up to OBJECTS: 2000 / 4 = 500 tokens.
constexpr int PARTS = 4;
constexpr int COLUMNS = 20;
constexpr Vec2 PITCH{54, 92};

/// Four objects, all of them drawn, in the way of a cell of the board.
Object& BuildToken(Object& canvas, int index) {
    // Whole-number division gives the row, and the half puts the token in the middle of its cell:
    // index 21 is column 1, row 1, at (1.5 * 54, 1.5 * 92) = (81, 138).
    const Vec2 place = (Vec2(index % COLUMNS, index / COLUMNS) + 0.5f) * PITCH;
    Object& token = canvas.Child("Token", Place::At(Anchor::BOTTOM_LEFT, place, {44, 44}))
                        .With<Image>({.Sprite = Sprite::Circle(), .Color = Color::Hex(0x1E1B45)});
    token.Child("Ring", Place::Fill()).Add<Image>({.Sprite = Sprite::Circle(3)});
    token.Child("Icon", Place::Centred({28, 28})).Add<Image>({.Sprite = index % 2 ? "icons/home" : "icons/settings"});
    Object& last = token.Child("Mark", Place::Centred({40, 40}, {0, -40}));
    // Every tenth token shows its own index, which makes 50 different texts; the other 450 get an
    // additive glow, so the batcher meets both kinds of blending and text among the pictures.
    if (index % 10 == 0) {
        last.Add<Text>({.Content = std::to_string(index), .Style = {.Size = 24, .Wrap = false}});
    } else {
        last.Add<Image>({.Sprite = Sprite::Glow(), .Color = Color::Hex(0xFFC46B), .Additive = true});
    }
    return token;
}

Tween Animate(Object& token, int index) {
    // Spreads the tweens evenly over four properties, 50 of each among the 200 animated tokens.
    switch (index % 4) {
    case 0:
        return Tween::To(Prop::AnchoredPosition(token), token.AnchoredPosition() + Vec2(0, 20), 1);
    case 1:
        return Tween::To(Prop::Scale(token), 1.2f, 0.7f);
    case 2:
        return Tween::To(Prop::Rotation(token), 90, 2);
    default:
        return Tween::To(Prop::Opacity(token), 0.3f, 0.5f);
    }
}

void BuildCrowd(Object& root) {
    Camera& camera = root.Child("Camera").With<Bloom>().Add<Camera>();
    Object& canvas = root.Child("Canvas").With<Canvas>({.Mode = RenderMode::Camera, .Camera = camera});
    canvas.Child("Sky", Place::Fill())
        .Add<Image>({.Material = Material::MakeGradient(Color::Hex(0x171A45), Color::Hex(0x4A2F63))});
    for (int i = 0; i < OBJECTS / PARTS; ++i) {
        Object& token = BuildToken(canvas, i);
        if (i < TWEENS) {
            // Endless, so that all 200 are still running however many frames the benchmark chooses
            // to measure.
            Animate(token, i).SetLoops(Tween::FOREVER, Loop::Yoyo);
        }
    }
}

void CrowdBatched(benchmark::State& state) {
    Stage stage;
    stage.Build(BuildCrowd);
    MeasureBatchedFrames(state, stage);
}
BENCHMARK(CrowdBatched);

void CrowdDrawn(benchmark::State& state) {
    Stage stage;
    stage.Build(BuildCrowd);
    MeasureDrawnFrames(state, stage);
}
BENCHMARK(CrowdDrawn)->UseRealTime()->MeasureProcessCPUTime();

} // namespace
