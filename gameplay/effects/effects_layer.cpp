/*
 * Builds the objects that the effects are made of and sets up the manager that plays them.
 * BuildCircle and BuildSpark become templates, run for each spawn, and BuildEffects hands them to
 * EffectsManager with a canvas that stays in the world, another that goes with the camera, and the
 * measures of each kind of circle.
 */
#include "gameplay/effects/effects_layer.h"

#include "framework/ui/kit.h"
#include "gameplay/effects/board_effects.h"
#include "gameplay/effects/effects_manager.h"
#include "gameplay/mood/colored_object.h"

namespace {

constexpr float VIEW_HEIGHT = 2340;

constexpr Vec2 CIRCLE_SIZE{100, 100};
constexpr Vec2 SPARK_CORE{20, 20};
constexpr Vec2 SPARK_GLOW{130, 130};
constexpr float SPARK_GLOW_ALPHA = 0.8f;
constexpr float SPARK_TRAIL_WIDTH = 0.1f;
constexpr float SPARK_TRAIL_TIME = 0.25f;
/// The end cell opens only when the spark arrives, so it must outrun the quickest finger.
constexpr float SPARK_SPEED = 20;

CircleEffect_Controller& BuildCircle(Object& root) {
    root.SetSize(CIRCLE_SIZE);
    return root.Tagged(ColorTags::LIGHTS_ON_LIGHT)
        .With<Image>({.Sprite = "effects/ring", .Additive = true})
        .With<ColoredObject>()
        .Add<CircleEffect_Controller>();
}

ReceiverFeedbackEffect& BuildSpark(Object& root) {
    Object& tail = root.Child("Trail").Tagged(ColorTags::LIGHTS_ON_DARK).With<ColoredTrailRenderer>();
    // Under all the sparks, so that the trails of a volley share one draw call.
    tail.Add<Canvas>({.SortingOrder = EFFECTS_ORDER - 1, .OverrideSorting = true});
    TrailRenderer& trail = tail.Add<TrailRenderer>({.Width = SPARK_TRAIL_WIDTH, .Softness = 0.6f, .Additive = true});
    // At 20 units a second, a trail that lives 0.25 seconds reaches up to 5 units behind the
    // spark.
    trail.Lifetime = SPARK_TRAIL_TIME;
    trail.WidthCurve = {{0, 1}, {1, 0}};
    trail.SetEndColor(Color::WHITE.WithAlpha(0));

    // Glow and core share this parent, so one scale tween shrinks both, while the trail hangs
    // beside it and is left to run out.
    Object& light = root.Child("Light").With<ColoredObject>();
    light.Child("Glow", Place::Centred(SPARK_GLOW))
        .Tagged(ColorTags::LIGHTS_ON_DARK)
        .Add<Image>({.Sprite = Sprite::Glow(), .Color = Color::WHITE.WithAlpha(SPARK_GLOW_ALPHA), .Additive = true});
    Kit::Picture(light, "Core", Place::Centred(SPARK_CORE), Sprite::Circle())
        .Owner()
        .Tagged(ColorTags::ELEMENTS_ENERGIZED);

    ReceiverFeedbackEffect& flight = root.Add<ReceiverFeedbackEffect>();
    // The light is captured by reference, which holds because it is a child of the object that
    // owns the event.
    flight.OnEffectFinished.Add(&light,
                                [&light] { Tween::To(Prop::Scale(light), 0, Stock::NORMAL).SetEase(Ease::InBack); });
    return flight;
}

/// In the units of the other canvases.
Object& BuildCanvasAboveBoard(Object& screen, std::string name, const Camera& camera) {
    // The orthographic size is half the view's height. With 7.8 the scale is 15.6 / 2340, or
    // 1/150, so a circle of 100 units is about 0.67 world units wide at scale 1.
    return screen.Child(std::move(name))
        .Scaled(2 * camera.OrthographicSize / VIEW_HEIGHT)
        .With<Canvas>({.Mode = RenderMode::World, .SortingOrder = EFFECTS_ORDER});
}

} // namespace

void BuildEffects(Object& screen, Camera& camera) {
    EffectsManager& effects = screen.Child("Effects Manager").Add<EffectsManager>();
    effects.EffectsParent = BuildCanvasAboveBoard(screen, "Effects", camera);
    Object& onScreen = Kit::CameraCanvas(screen, "Screen Effects", camera, EFFECTS_ORDER);
    // This canvas covers the view, so it must let the pointer through to what lies below.
    onScreen.Get<Canvas>()->ReceivesPointer = false;
    effects.ScreenEffectsParent = onScreen;
    effects.GameplayCamera = camera;
    effects.CircleEffectPrefab = {"Circle", BuildCircle};
    effects.ReceiverFeedbackPrefab = {"Spark", BuildSpark};
    effects.ReceiverFeedbackSpeed = SPARK_SPEED;
    effects.WrongDirectionCooldown = 0.5f;

    effects.NodeEffectStartScale = 0.8f;
    effects.NodeEffectEndScale = 2.6f;
    effects.NodeEffectStartOpacity = 0.7f;
    effects.NodeEffectLerpTime = Stock::SLOW;

    effects.BigEffectStartScale = 1;
    effects.BigEffectEndScale = 9;
    effects.BigEffectStartOpacity = 0.4f;
    effects.BigEffectLerpTime = 1;

    // Scales multiply CIRCLE_SIZE: this circle grows from 60 to 1100 canvas units.
    effects.LevelEffectStartScale = 0.6f;
    effects.LevelEffectEndScale = 11;
    effects.LevelEffectStartOpacity = 0.45f;
    effects.LevelEffectLerpTime = Stock::SLOW;

    // The brightness of the two background colours, which share one random hue.
    effects.DarkColorValue = 0.2f;
    effects.LightColorValue = 0.5f;
    effects.RippleAmmount = 0.5f;
    effects.RippleStartFade = 1;
}
