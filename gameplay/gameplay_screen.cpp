/*
 * Assembles the gameplay screen from its camera, controllers, backdrop, board, effects and HUD.
 * The order follows what each part needs: the camera comes first because the others draw through
 * it, the controller exists before the board that fills in its references, and the HUD comes last
 * because it takes both the backdrop and the board.
 */
#include "gameplay/gameplay_screen.h"

#include "framework/screen/canvas_fitting.h"
#include "framework/ui/theme.h"
#include "gameplay/control/gameplay_controller.h"
#include "gameplay/control/movement_controller.h"
#include "gameplay/effects/effects_layer.h"
#include "gameplay/grid/grid_builder.h"
#include "gameplay/grid/grid_manager.h"
#include "gameplay/hud/hud_builder.h"
#include "gameplay/line/line_controller.h"
#include "gameplay/line/line_looks.h"
#include "gameplay/powerups/compass_looks.h"
#include "gameplay/scenery/backdrop.h"
#include "gameplay/tutorial/tutorial_overlays.h"

namespace {

constexpr std::string_view LAYER = "Game";
/// Makes a world unit one cell's pitch on a phone.
constexpr float VIEW_HALF_HEIGHT = 7.8f;
// When this height fills the view, 2340 units span 15.6 world units, so 150 canvas units make one
// world unit.
constexpr Vec2 CANVAS_SIZE{1080, 2340};
constexpr float BOARD_FADE_TIME = 0.6f;

Camera& BuildCamera(Object& screen) {
    // The camera draws this one layer, so whatever belongs to the screen has to be on it to be
    // seen.
    return screen.Child("Game Camera")
        .Tagged(Camera::MAIN_TAG)
        .Add<Camera>(
            {.OrthographicSize = VIEW_HALF_HEIGHT, .CullingMask = Layers::Only(LAYER), .Background = Theme::NIGHT});
}

Object& BuildBoard(Object& screen, GameplayController& controller) {
    Object& canvas = screen.Child("Game Canvas", Place::Centred(CANVAS_SIZE));
    controller.GameplayCanvas = canvas.Add<Canvas>({.Mode = RenderMode::World, .Camera = controller.Camera});
    controller.GameCanvasScaler = canvas.Add<WorldCanvasScaler>({controller.Camera, CANVAS_SIZE});

    Object& board = canvas.Child("Board", Place::Fill());
    // The order of these calls sets the order of the siblings: the line goes in before the grid to
    // run beneath the cells, and its head after.
    BuildCompass(board);
    controller.LineController = BuildLine(board);
    controller.GridController = BuildGrid(board);
    controller.GridController->Frame = board;
    BuildLineHead(board);
    BuildTutorialOverlays(canvas);

    controller.GameplayAnimator = canvas.Add<Animator>();
    // Only the board fades. The tutorial overlays are its siblings on the canvas and keep their
    // own opacity.
    Stock::ShowHide(*controller.GameplayAnimator, Stock::Fade(board, BOARD_FADE_TIME),
                    {.Key = std::string(GameplayController::SHOW)});
    return board;
}

} // namespace

Object& BuildGameplayScreen(Object& root) {
    Object& screen = root.Child("Game Screen").OnLayer(LAYER);
    Camera& camera = BuildCamera(screen);

    Object& controls = screen.Child("Controls");
    GameplayController& controller = controls.Add<GameplayController>();
    controller.MovementController = controls.Add<MovementController>();
    // Must be set before BuildBoard, which reads it for the canvas and its scaler.
    controller.Camera = camera;

    // A level is built before its screen is shown, so the board and its managers stay awake behind the menu.
    controller.GameVisuals = screen.Child("Game Visuals");
    BuildBackdrop(*controller.GameVisuals, camera);
    Object& board = BuildBoard(screen, controller);
    BuildEffects(screen, camera);
    controller.InGameUICanvas = BuildHud(screen, *controller.GameVisuals, board);
    return screen;
}
