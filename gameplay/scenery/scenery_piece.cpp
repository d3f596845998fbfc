/*
 * Builds the objects for one catalogue row. BuildSceneryPiece chooses between the sky, weather and
 * a picture, and puts the colouring component on the root of a picture before its children are
 * added. A picture gets its halo, body and windows first, and then at most one kind of motion.
 */
#include "gameplay/scenery/scenery_piece.h"

#include "framework/ui/kit.h"
#include "gameplay/scenery/scenery_colors.h"
#include "gameplay/scenery/scenery_motion.h"
#include "gameplay/scenery/windows.h"

namespace {

constexpr float HALO_ALPHA = 0.2f;
/// Slanting weather begins this far outside the screen, as a share of its width.
constexpr float WEATHER_OVERHANG = 0.1f;

// Only the ends count: {2, 5} runs from 2 to 5, {3} is always 3, and numbers in between are
// ignored.
Spread SpreadOf(const std::vector<float>& ends) {
    return ends.empty() ? Spread() : Spread(ends.front(), ends.back());
}

void BuildWeather(Object& root, const SceneryPiece& piece) {
    const WeatherData& weather = *piece.Weather;
    ParticleSystem::Setup setup{.Sprite = weather.Soft ? Sprite::Glow() : Sprite::Circle(),
                                .StartColor = Color::WHITE.WithAlpha(piece.Alpha),
                                .Rate = weather.Rate,
                                .Lifetime = SpreadOf(weather.Lifetime),
                                .Size = SpreadOf(weather.Size),
                                .Speed = SpreadOf(weather.Speed),
                                .Direction = SpreadOf(weather.Direction),
                                .Wander = weather.Wander,
                                .Stretch = weather.Stretch,
                                .Prewarm = true};
    if (weather.Twinkle) {
        // Each key is an alpha and then its time as a share of the lifetime. Both ends are 0, so a
        // star neither pops in nor vanishes at once.
        setup.ColorOverLifetime.AlphaKeys = {{0, 0},       {0.8f, 0.1f},  {0.4f, 0.22f}, {1, 0.36f}, {0.5f, 0.5f},
                                             {0.9f, 0.6f}, {0.3f, 0.74f}, {0.7f, 0.88f}, {0, 1}};
    }
    const Spread heights = SpreadOf(weather.Heights);
    const Place air{.AnchorMin = {-WEATHER_OVERHANG, heights.Min}, .AnchorMax = {1 + WEATHER_OVERHANG, heights.Max}};
    root.Child("Air", air).With<ParticleSystem>(setup).Add<WeatherColoredObject>().ColorTag = piece.Tag;
}

void AddSway(Object& body, const SceneryPiece& piece) {
    DynamicElement& sway = body.Add<DynamicElement>();
    sway.XStrenght = piece.Swing;
    sway.YStrenght = piece.Bob;
    sway.ZRStrenght = piece.Rock;
    // All swaying pieces hear the same signal. A delay drawn from the body's own ID keeps them
    // from moving in step.
    sway.Delay = RandomStream(body.Id()).Range(0.0f, 1.0f);
}

void AddSpin(Object& body, float seconds) {
    // The body was pinned by its foot. It is placed again by its middle, half its height up, so
    // that it turns about its centre: a body 100 high is centred at 50.
    body.SetPlacement(Place::Centred(body.Size(), {0, body.Size().y / 2}));
    // A full turn ends on the pose it began with, so the loop has no visible seam.
    body.Add<Animator>().AddState("Spin", Clip(seconds).FromTo(Prop::Rotation(body), 0, -360, Ease::Linear).Looped());
}

void AddDrift(Object& root, Object& strip, float speed) {
    const Image& picture = *strip.Get<Image>();
    Object& follower = Kit::Picture(root, "Follower", strip.Placement(), picture.Sprite, picture.Color).Owner();
    // One strip's width to the left, so the pair lies end to end and Scroller::Wrap can keep that
    // distance while both move right.
    follower.SetAnchoredPosition({-strip.Size().x, 0});

    Scroller& scroller = root.Add<Scroller>();
    scroller.Horizontal = true;
    scroller.Speed = speed;
    scroller.Elements = {strip, follower};
}

void BuildPicture(Object& root, const SceneryPiece& piece) {
    const Sprite sprite("scenery/" + (piece.Picture.empty() ? piece.ID : piece.Picture));
    const Vec2 size = sprite.Size();
    // Added before the body so that the glow lies behind it, centred on the picture's middle.
    if (piece.Halo > 0) {
        const Place around = Place::Centred(Vec2(2 * piece.Halo), {0, size.y / 2});
        Kit::Picture(root, "Halo", around, Sprite::Glow(), Color::WHITE.WithAlpha(HALO_ALPHA));
    }
    const Place standing = Place::Pinned(Anchor::BOTTOM, {0, 0}, size);
    Object& body = Kit::Picture(root, "Body", standing, sprite, Color::WHITE.WithAlpha(piece.Alpha)).Owner();
    // The windows are children of the body, so they spin or sway along with it.
    BuildWindows(body, sprite, piece.Lit);

    // The motions exclude each other: Drift comes before Spin, and Spin before the three kinds of
    // sway. A row with both Drift and Bob only drifts.
    if (piece.Drift != 0) {
        AddDrift(root, body, piece.Drift);
    } else if (piece.Spin != 0) {
        AddSpin(body, piece.Spin);
    } else if (piece.Swing != 0 || piece.Bob != 0 || piece.Rock != 0) {
        AddSway(body, piece);
    }
}

} // namespace

void BuildSceneryPiece(Object& root, const SceneryPiece& piece, float haze) {
    if (piece.ID == SceneryPiece::SKY) {
        Sky::Build(root);
    } else if (piece.Weather) {
        BuildWeather(root, piece);
    } else if (piece.IsSilhouette()) {
        BuildPicture(root.With<Silhouette>(haze), piece);
    } else {
        BuildPicture(root.Tagged(piece.Tag).With<ColoredObject>(), piece);
    }
}
