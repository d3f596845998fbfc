#include "story/live_events/whisper_builder.h"

#include "framework/motion/polar_tween.h"
#include "framework/ui/controls.h"
#include "gameplay/effects/effects_layer.h"
#include "story/live_events/excerpt_controller.h"
#include "story/live_events/whisper_controller.h"
#include "story/live_events/whisper_view.h"

using namespace Orvane::LiveEvents;

namespace {

/// Over the board and its effects, and under everything that covers the board.
constexpr int WHISPER_ORDER = EFFECTS_ORDER + 1;
constexpr int EXCERPT_ORDER = Theme::HUD + 1;

// A pale, cool light, unlike the warm line that the player draws; it turns warm only when caught.
constexpr Color WISP = Color::Hex(0xE6F2FF).WithAlpha(0.9f);
constexpr Color HALO = Color::Hex(0xA8D4FF).WithAlpha(0.3f);
constexpr Color SPARKS = Color::Hex(0xCFE6FF);
/// The box holds what the player has just caught, so it is edged with the lamp's light.
constexpr Color BOX_EDGE = Theme::LAMP.WithAlpha(0.55f);

/// The picture's head lies this far ahead of its centre, and is where the figure is held and turned.
constexpr Vec2 WISP_SIZE{180, 90};
constexpr Vec2 HEAD_OFFSET{-48, 0};
constexpr Vec2 HALO_SIZE{200, 200};
constexpr Vec2 TOUCH_SIZE{170, 170};
constexpr Vec2 SHEDDING_SIZE{36, 36};
constexpr float CURL_RADIUS = 30;
constexpr int CURL_PETALS = 2;
constexpr float CURL_TIME = 2.6f;

constexpr float WAKE_TIME = 0.6f;
constexpr float WAKE_SCALE = 0.55f;
constexpr float HIDE_TIME = 0.5f;
constexpr float HIDE_SCALE = 0.7f;
constexpr float COLLECT_TIME = 0.6f;
constexpr float COLLECT_SWELL_TIME = 0.15f;
constexpr float COLLECT_SWELL = 1.5f;
constexpr float BREATH_TIME = 2.6f;
constexpr float BREATH = 0.07f;

constexpr float BOX_TOP = 205;
constexpr float BOX_HEIGHT = 150;
constexpr float BOX_LEAST_WIDTH = 300;
constexpr float OPEN_DROP = 24;
constexpr float OPEN_TIME = 0.35f;
const TextStyle EXCERPT_TEXT{.Size = 42, .Weight = FontWeight::Regular, .AutoSize = true, .LineHeight = 1.3f};

// Every flight starts and ends past the sides of a tablet's screen, and keeps to the middle of the sky, clear of the
// HUD. Eases between keys would halt the figure there, so the across-curves run straight and only the heights ease.
constexpr float OUT = 1.3f;

std::vector<Curve> Across() {
    return {
        {{0, -OUT}, {1, OUT}},
        {{0, OUT}, {1, -OUT}},
        // Lingers in the middle.
        {{0, -OUT}, {0.35f, -0.3f}, {0.65f, 0.3f}, {1, OUT}},
        {{0, OUT}, {0.35f, 0.3f}, {0.65f, -0.3f}, {1, -OUT}},
    };
}

std::vector<Curve> Heights() {
    constexpr Ease SOFT = Ease::InOutSine;
    return {
        // A slow swell low over the scenery.
        {{0, -0.55f}, {0.3f, -0.35f, SOFT}, {0.62f, -0.62f, SOFT}, {1, -0.42f, SOFT}},
        // High in the sky, dipping once.
        {{0, 0.62f}, {0.4f, 0.8f, SOFT}, {0.75f, 0.5f, SOFT}, {1, 0.66f, SOFT}},
        // Rising across the whole board.
        {{0, -0.85f}, {0.5f, -0.15f, SOFT}, {1, 0.45f, SOFT}},
        // A ripple through the middle.
        {{0, 0.2f}, {0.25f, 0.36f, SOFT}, {0.5f, 0.1f, SOFT}, {0.75f, 0.3f, SOFT}, {1, 0.05f, SOFT}},
        // A dip and a climb.
        {{0, -0.15f}, {0.5f, -0.75f, SOFT}, {1, -0.3f, SOFT}},
    };
}

/// The sparks are shed from a point that loops about the wisp, so that they leave it in curls.
ParticleSystem& BuildShedding(Object& figure) {
    Object& shedding = figure.Child("Shedding", Place::Centred(SHEDDING_SIZE));
    auto& curl = shedding.Add<PolarTween>();
    curl.TweenRadius = 0;
    curl.EaseIn = true;
    curl.EaseInTime = WAKE_TIME;
    curl.MaxRadius = CURL_RADIUS;
    curl.N = CURL_PETALS;
    curl.TweenTime = CURL_TIME;
    curl.SequenceList = {{0, 360}};
    return shedding.Add<ParticleSystem>({.StartColor = SPARKS,
                                         .Rate = 16,
                                         .Lifetime = {0.7f, 1.3f},
                                         .Size = {9, 22},
                                         .Speed = {4, 22},
                                         .Wander = 10,
                                         .SizeOverLifetime = {{0, 1}, {1, 0.3f}},
                                         .WorldSpace = true,
                                         .PlayOnEnable = false});
}

ParticleSystem& BuildBurst(Object& figure) {
    return figure.Child("Burst", Place::Centred(SHEDDING_SIZE))
        .Add<ParticleSystem>({.StartColor = Theme::LAMP_CORE,
                              .Burst = 26,
                              .Lifetime = {0.5f, 0.9f},
                              .Size = {12, 28},
                              .Speed = {120, 300},
                              .Drag = 2.5f,
                              .SizeOverLifetime = {{0, 1}, {1, 0.2f}},
                              .PlayOnEnable = false});
}

/// The body wakes, fades and swells on the first layer; it breathes and its halo flickers on the second.
void Animate(Animator& animator, Object& body, Object& breath, Image& halo, ParticleSystem& burst) {
    const Vec2 rest = body.Scale();
    animator
        .AddState("Wake", Clip(WAKE_TIME)
                              .FromTo(Prop::Opacity(body), 0, 1, Ease::OutSine)
                              .FromTo(Prop::ScaleXY(body), rest * WAKE_SCALE, rest, Ease::OutCubic))
        .Then("Fly");
    animator.AddState("Fly");
    animator
        .AddState(std::string(WhisperView::HIDE), Clip(HIDE_TIME)
                                                      .To(Prop::Opacity(body), 0, Ease::InOutSine)
                                                      .To(Prop::ScaleXY(body), rest * HIDE_SCALE, Ease::InQuad))
        .When({If(WhisperView::HIDE)});
    animator
        .AddState(std::string(WhisperView::COLLECT),
                  Clip(COLLECT_TIME)
                      .At(0, Bind(&burst, &ParticleSystem::Play))
                      .Keyed(Prop::ScaleXY(body), {{COLLECT_SWELL_TIME, rest * COLLECT_SWELL, Ease::OutQuad},
                                                   {COLLECT_TIME, rest * 0.2f, Ease::InQuad}})
                      .Keyed(Prop::Opacity(body), {{COLLECT_SWELL_TIME, 1}, {COLLECT_TIME, 0, Ease::InQuad}}))
        .When({If(WhisperView::COLLECT)});

    const float a = halo.Color.a;
    animator.AddState(
        "Shimmer",
        Stock::Breathe(breath, BREATH, BREATH_TIME)
            .Keyed(Prop::Alpha(halo),
                   {{0, a}, {0.4f, a * 1.4f}, {0.9f, a * 0.85f}, {1.5f, a * 1.3f}, {2.0f, a * 0.9f}, {BREATH_TIME, a}}),
        1);
}

WhisperView& BuildWhisper(Object& root) {
    root.SetPlacement(Place::Centred(TOUCH_SIZE));
    WhisperView& view = root.Add<WhisperView>();
    view.TouchTarget = root.Child("Touch", Place::Fill()).Tagged(WhisperView::TARGET_TAG).Add<HitArea>();
    view.Trail = BuildShedding(root);

    Object& body = root.Child("Body", Place::Fill());
    Object& breath = body.Child("Breath", Place::Fill());
    Image& halo = Kit::Picture(breath, "Halo", Place::Centred(HALO_SIZE), Sprite::Glow(), HALO);
    halo.Additive = true;
    Kit::Picture(breath, "Wisp", Place::Centred(WISP_SIZE, HEAD_OFFSET), "effects/whisper", WISP).Additive = true;
    ParticleSystem& burst = BuildBurst(root);

    view.WhisperSound = root.Add<WhisperSound>();
    view.WhisperSound->WhisperPlayer = AddPlayer(root);
    Animate(root.Add<Animator>(), body, breath, halo, burst);
    return view;
}

} // namespace

ExcerptController& BuildExcerptBox(Object& parent) {
    Object& canvas = Kit::OverlayCanvas(parent, "Excerpt Canvas", EXCERPT_ORDER);
    auto& controller = canvas.Add<ExcerptController>();
    const Place place = Place::Pinned(Anchor::TOP, {0, -BOX_TOP}, {BOX_LEAST_WIDTH, BOX_HEIGHT});
    Button& button = Kit::BareButton(canvas, "Excerpt Box", place);
    button.OnClick.Add(&controller, &ExcerptController::OnClick);
    Object& box = button.Owner();
    Kit::Panel(*button.Face, "Panel", Place::Fill()).Find("Edge")->Get<Image>()->Color = BOX_EDGE;

    auto& view = box.Add<ExcerptView>();
    const Margins padding = Margins::Sides(ExcerptView::PADDING / 2, 0);
    view.ExcerptText = Kit::WordsLabel(*button.Face, "Excerpt", Place::Fill(padding), EXCERPT_TEXT);
    view.RectTransform = box;
    view.CanvasGroup = box.Add<CanvasGroup>();
    view.CanvasGroup->Alpha = 0;
    view.SoundPlayer = AddPlayer(box);
    view.MaxWidth = canvas.Get<CanvasScaler>()->ReferenceResolution.x - 2 * Theme::MARGIN;
    view.Animator = box.Add<Animator>();
    view.Animator->AddState("Rest");
    view.Animator
        ->AddState("Open", Clip(OPEN_TIME).FromTo(Prop::AnchoredY(box), place.AnchoredPosition.y + OPEN_DROP,
                                                  place.AnchoredPosition.y, Ease::OutCubic))
        .When({If(ExcerptView::OPEN)});
    controller.View = view;
    return controller;
}

void BuildWhispers(Object& visuals, Camera& camera, WhisperController& controller) {
    Object& sky = Kit::CameraCanvas(visuals, "Whisper Canvas", camera, WHISPER_ORDER);
    controller.Parent = sky.Child("Whispers", Place::Fill());
    controller.WhisperPrefab = {"Whisper", BuildWhisper};
    controller.XCurves = Across();
    controller.YCurves = Heights();
    controller.Excerpts = BuildExcerptBox(visuals);
}
