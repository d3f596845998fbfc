/*
 * Builds the parts of the scenery that stay the same from level to level: the canvas behind the
 * board, the camera's touch tracker, and the helpers for motion and sound. The picture itself goes
 * under "Environment", inside the "Background" object that a touch enlarges.
 */
#include "gameplay/scenery/backdrop.h"

#include "framework/ui/kit.h"
#include "gameplay/scenery/background.h"
#include "gameplay/scenery/scenery_motion.h"
#include "gameplay/scenery/sound_controller.h"

namespace {

constexpr int SORTING_ORDER = -10;
/// As low as keeps the moon on the screen: the lower it is, the less the land slides from under the buttons.
constexpr Vec2 ZOOM_CENTRE{0.5f, 0.45f};
constexpr float SWAY_SPEED = 0.16f;

} // namespace

void BuildBackdrop(Object& screen, Camera& camera) {
    Object& canvas = Kit::CameraCanvas(screen, "Backdrop", camera, SORTING_ORDER);
    canvas.Get<Canvas>()->ReceivesPointer = false;

    Object& background = canvas.Child("Background", Place::Fill()).With<Background>();
    // The touch zoom grows about this point. At a scale of 1.1 the lower edge sinks by 0.45 * 0.1,
    // or 4.5% of the height.
    background.SetPivot(ZOOM_CENTRE);
    background.Child("Environment", Place::Fill()).Add<BackdropDissolve>();

    CameraFollow& follow = camera.Owner().Add<CameraFollow>();
    follow.MinOrthographicSize = camera.OrthographicSize;
    follow.MaxOrthographicSize = camera.OrthographicSize;
}

void BuildSceneryControllers(Object& parent) {
    parent.Child("Scenery Motion").Add<DynamicMovementController>().NoiseSpeed = SWAY_SPEED;

    SoundController& sound = parent.Child("Scenery Sound").Add<SoundController>();
    sound.SFX = sound.Owner().Add<AudioSource>();
    // The order matters: SoundController::Play takes the level-complete clip by its index, 2.
    sound.Clips = {AudioClip("effects/hit_receiver"), AudioClip("effects/receiver_open"),
                   AudioClip("effects/level_complete")};
}
