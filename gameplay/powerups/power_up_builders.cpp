/*
 * Assembles the overload and compass buttons. BuildPowerUp makes a round button, adds the PowerUp
 * component, sends clicks to it, and then hangs on three things: overlays for its states, a glow
 * that draws attention, and the animation of a use. The two public functions choose the icon and
 * spin, and the overload one also sets up the eligible types and the flights.
 */
#include "gameplay/powerups/power_up_builders.h"

#include "framework/ui/kit.h"
#include "gameplay/effects/effects_layer.h"
#include "gameplay/mood/mood_materials.h"
#include "gameplay/powerups/compass_power_up.h"
#include "gameplay/powerups/overload_flight.h"
#include "gameplay/powerups/overload_power_up.h"
#include "gameplay/powerups/power_up_glow.h"

namespace {

const LevelID FIRST_OFFERED{"0", 1};

constexpr float DIAMETER = 128;
constexpr Vec2 DISC{DIAMETER, DIAMETER};
constexpr float DIM_ICON_ALPHA = 0.35f;
constexpr float DISC_ALPHA = 0.3f;

constexpr Vec2 BADGE_OFFSET{48, 48};
constexpr Vec2 BADGE_SIZE{50, 50};
constexpr Vec2 BADGE_CONTENT{40, 40};
const TextStyle COUNT{.Size = 32, .Weight = FontWeight::Bold, .Wrap = false, .AutoSize = true};

constexpr float GLOW_RADIUS = 170;
constexpr float PULSE_TIME = 1.3f;
constexpr int REMINDING_PULSES = 2;
constexpr int INTRODUCING_PULSES = 4;
constexpr float FLOURISH_TIME = 0.9f;

Image& LampRing(Object& parent) {
    return Kit::Picture(parent, "Ring", Place::Centred(DISC), Sprite::Circle(2 * Theme::OUTLINE),
                        Theme::LAMP.WithAlpha(0));
}

Clip Ripple(Image& ring, float seconds) {
    // The ring swells while it fades: from 128 across to about 198, with its alpha falling from
    // 0.9 to 0.
    return Clip(seconds)
        .FromTo(Prop::Scale(ring.Owner()), 1, 1.55f, Ease::OutCubic)
        .FromTo(Prop::Alpha(ring), 0.9f, 0, Ease::OutSine);
}

void BuildGlow(PowerUp& powerUp) {
    Object& root = powerUp.Owner().Child("Glow");
    // First among its siblings, so the button is drawn over the glow.
    root.SetSiblingIndex(0);
    Light& light = root.Add<Light>({.Color = Theme::LAMP, .Intensity = 0, .OuterRadius = GLOW_RADIUS});
    Image& ring = LampRing(root);

    const Property<float> intensity = Prop::Field(light, &Light::Intensity);
    // The light peaks at 0.55 after a quarter of the pulse, 0.325 seconds in, and is dark again
    // when the ring has gone.
    const Clip pulse = Ripple(ring, PULSE_TIME).Keyed(intensity, {{0, 0}, {PULSE_TIME / 4, 0.55f}, {PULSE_TIME, 0}});
    const auto pulses = [&](int count) {
        Clip clip;
        while (count-- > 0) {
            // Each pulse starts where the clip so far ends: 2 pulses last 2.6 seconds, 4 last 5.2.
            clip.With(pulse, clip.Length());
        }
        return clip;
    };
    Animator& animator = root.Add<Animator>();
    animator.AddState("Dark", Clip().Hold(intensity, 0).Hold(Prop::Alpha(ring), 0));
    animator.AddState("Remind", pulses(REMINDING_PULSES)).When({If(PowerUpGlow::SHOW_KEY)});
    animator.AddState("Introduce", pulses(INTRODUCING_PULSES)).When({If(PowerUpGlow::FTUE_KEY)});

    PowerUpGlow& glow = root.Add<PowerUpGlow>();
    glow.PowerUp = powerUp;
    glow.Animator = animator;
}

/// An overlay with its badge, which swells as it comes.
Object& BuildOverlay(Object& face, std::string name, Color badgeColor) {
    Object& overlay = face.Child(std::move(name)).Inactive();
    Object& badge =
        Kit::Picture(overlay, "Badge", Place::Centred(BADGE_SIZE, BADGE_OFFSET), Sprite::Circle(), badgeColor).Owner();
    badge.Add<Animator>().AddState("Come", Stock::Pulse(badge));
    return overlay;
}

/// Brightens the button's dim icon for as long as the overlay shows.
Object& Lit(Object& overlay, const Image& icon) {
    // Laid over the dim icon at the same place, so the dim one shows again as soon as the overlay
    // goes. The Disabled overlay gets no such copy.
    Image& lit = Kit::Picture(overlay, "Lit Icon", icon.Owner().Placement(), icon.Sprite, Theme::INK);
    overlay.Add<Animator>().AddState("Light", Clip(Stock::NORMAL).FromTo(Prop::Alpha(lit), 0, 1));
    return overlay;
}

void BuildOverlays(PowerUp& powerUp, Object& face, const Image& icon) {
    const Place inBadge = Place::Centred(BADGE_CONTENT, BADGE_OFFSET);
    Object& disabled = BuildOverlay(face, "Disabled", Theme::INK_SOFT);
    Object& enabled = Lit(BuildOverlay(face, "Enabled", Theme::LAMP), icon);
    // Made after the first two overlays, so the number is drawn over their badges.
    powerUp.Text = Kit::Label(face, "Count", inBadge, {}, COUNT, Theme::INK_ON_LAMP);
    powerUp.Text->Owner().Add<SkyFont>();

    // Last, so that its badge covers the count.
    Object& ad = Lit(BuildOverlay(face, "Ad", Theme::FIREFLY), icon);
    Kit::Picture(ad, "Play", Place::Centred(BADGE_CONTENT * 0.8f, BADGE_OFFSET), "icons/play", Theme::INK_ON_LAMP);
    // In the order of OverlayType, by which SetOverlay indexes them, and not the order in which
    // they were built.
    powerUp.Overlays = {ad, disabled, enabled};
}

/// At a use the icon flares and turns by `spin` degrees, and a ring leaves the button.
void AnimateUse(Object& button, Image& icon, float spin) {
    Image& ring = LampRing(button);
    const Color dim = Theme::INK.WithAlpha(DIM_ICON_ALPHA);
    // Sits on the button's own object, where PowerUp::Awake takes the animator that it triggers at
    // a use.
    Animator& animator = button.Add<Animator>();
    // Holds the icon as Use leaves it, dim, at scale 1 and unturned, so the two states join
    // without a jump.
    animator.AddState("Rest", Clip()
                                  .Hold(Prop::Alpha(ring), 0)
                                  .Hold(Prop::Color(icon), dim)
                                  .Hold(Prop::Scale(icon.Owner()), 1)
                                  .Hold(Prop::Rotation(icon.Owner()), 0));
    animator
        .AddState("Use", Ripple(ring, FLOURISH_TIME)
                             .FromTo(Prop::Color(icon), Theme::LAMP, dim, Ease::InCubic)
                             .FromTo(Prop::Scale(icon.Owner()), 1.35f, 1, Ease::OutBack)
                             .FromTo(Prop::Rotation(icon.Owner()), spin, 0, Ease::OutBack))
        .When({If(PowerUp::USE_KEY)});
}

template <class T>
T& BuildPowerUp(Object& parent, std::string name, Vec2 offset, Sprite sprite, float spin) {
    Button& button = Kit::RoundButton(parent, std::move(name), Anchor::CENTRE, offset, std::move(sprite), DIAMETER);
    Image& icon = *button.Face->Find("Icon")->Get<Image>();
    // The disc is a window onto the sky, dimmed to glass.
    Object& disc = *button.Face->Find("Fill");
    disc.Get<Image>()->Color = Color::WHITE.WithAlpha(DISC_ALPHA);
    disc.Add<SkyShade>().Masked = true;
    T& powerUp = button.Owner().Add<T>();
    // Pack 0 and level 1 let IsUnlockedAt pass any level numbered 1 or higher.
    powerUp.UnlockPackageID = FIRST_OFFERED.Pack;
    powerUp.UnlockLevelID = FIRST_OFFERED.Number;
    button.OnClick.Add(&powerUp, &PowerUp::TryUsePowerUp);
    BuildOverlays(powerUp, *button.Face, icon);
    BuildGlow(powerUp);
    AnimateUse(button.Owner(), icon, spin);
    return powerUp;
}

} // namespace

Button& BuildOverloadButton(Object& parent, Vec2 offset, Object& board) {
    constexpr float JOLT = 25;
    auto& overload = BuildPowerUp<OverloadPowerUp>(parent, "Overload", offset, "icons/bolt", JOLT);
    for (const auto& [type, weight] : OverloadPowerUp::OverloadProbabilities) {
        // A type of weight 0 would bring no tickets to the draw, so it is not made eligible
        // either.
        if (weight > 0) {
            overload.OverloadNodeTypes.push_back(type);
        }
    }
    overload.FlightPrefab = {"Flight", BuildOverloadFlight};
    // On the board, as Launch expects of the flight and its cell, with a canvas of its own so that
    // EFFECTS_ORDER decides what it covers.
    overload.FlightParent =
        board.Child("Overload Flights").With<Canvas>({.SortingOrder = EFFECTS_ORDER, .OverrideSorting = true});
    return *overload.Owner().Get<Button>();
}

Button& BuildCompassButton(Object& parent, Vec2 offset) {
    // The icon turns from this angle back to 0, which look the same, so it makes one whole turn.
    constexpr float FULL_TURN = 360;
    return *BuildPowerUp<CompassPowerUp>(parent, "Compass", offset, "icons/compass", FULL_TURN).Owner().Get<Button>();
}
