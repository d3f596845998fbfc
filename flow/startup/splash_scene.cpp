/*
 * Builds the splash from a sky, a lamp with a halo and the product's name, then hands its animator
 * to a SplashController. The controller picks one of the two exit states by name, while the
 * catching runs on layer 1, independent of them.
 */
#include "flow/startup/splash_scene.h"

#include "flow/startup/splash_controller.h"
#include "framework/ui/kit.h"

using PorthavenFramework::VisualIdentity::VisualIdentity;
using PorthavenFramework::VisualIdentity::Splash::Scripts::SplashController;

namespace {

constexpr Vec2 LAMP_OFFSET{0, 220};
constexpr Vec2 LAMP_SIZE{220, 220};
constexpr float HALO_RADIUS = 420;
constexpr Vec2 TITLE_SIZE{900, 180};
constexpr float CATCH_TIME = 0.7f;
constexpr float LINGER_TIME = 0.6f;

/// The lamp catches and the name rises under it.
Clip Catch(Light& halo, Object& title) {
    // The halo goes from 0 to half intensity while the title slides in from 40 below, both over
    // CATCH_TIME.
    return Clip(CATCH_TIME)
        .FromTo(Prop::Field(halo, &Light::Intensity), 0, 0.5f)
        .With(Stock::Slide(title, {0, -40}, CATCH_TIME).In);
}

} // namespace

void BuildSplashScene(Object& root) {
    Object& screen = Kit::OverlayCanvas(root, "Splash", Theme::SPLASH).With<VisualIdentity>().With<HitArea>();
    Kit::Sky(screen);

    Object& lamp = screen.Child("Lamp", Place::Centred(LAMP_SIZE, LAMP_OFFSET));
    Light& halo = lamp.Child("Halo").Add<Light>({.Color = Theme::LAMP, .OuterRadius = HALO_RADIUS});
    Kit::Picture(lamp, "Lantern", Place::Fill(), "ui/lantern", Theme::LAMP_CORE);
    Text& title = Kit::Label(screen, "Title", Place::Centred(TITLE_SIZE), Application::ProductName(), Theme::DISPLAY);

    // The game is ready within a frame or two, so the catching plays on a layer of its own, under either exit.
    Animator& animator = screen.Add<Animator>();
    animator.AddState("SplashIdle");
    // The fade is held back 0.7 + 0.6 = 1.3 seconds, so the lamp has caught and rested before the
    // screen goes.
    animator.AddState(SplashController::HIDE,
                      Clip().With(Stock::Fade(screen, Stock::SLOW).Out, CATCH_TIME + LINGER_TIME));
    // Half the linger: this fade starts after 0.7 + 0.3 = 1 second.
    animator.AddState(SplashController::QUICK_HIDE, Clip().With(Stock::Fade(screen).Out, CATCH_TIME + LINGER_TIME / 2));
    animator.AddState("Catch", Catch(halo, title.Owner()), 1);

    screen.Add<SplashController>().animator = animator;
}
