// The controller's life cycle, and the coming and going of the board.

#include "gameplay/control/gameplay_controller.h"

#include "flow/game/game_manager.h"
#include "framework/core/delayed_calls.h"
#include "framework/screen/canvas_fitting.h"
#include "framework/sound/audio_manager.h"
#include "gameplay/control/movement_controller.h"
#include "gameplay/effects/effects_manager.h"
#include "gameplay/effects/window_animation.h"
#include "gameplay/grid/grid_manager.h"
#include "gameplay/input/input_manager.h"
#include "gameplay/level/level_manager.h"
#include "gameplay/line/line_controller.h"
#include "gameplay/powerups/power_ups_controller.h"
#include "story/dialogue/dialogue_controller.h"

namespace {

constexpr float TUTORIAL_BOARD_SCALE = 0.8f;

// A reference that the scene has already set is kept.
template <class Manager>
void FillFromSingleton(Ref<Manager>& manager) {
    if (!manager) {
        manager = Manager::Instance();
    }
}

} // namespace

void GameplayController::Awake() {
    SceneSingletonBase::Awake();
    FillFromSingleton(InputManager);
    FillFromSingleton(AudioManager);
    FillFromSingleton(GridController);
    FillFromSingleton(EffectsManager);
    FillFromSingleton(LineController);
    FillFromSingleton(MovementController);
}

void GameplayController::OnEnable() {
    Listen(InputManager::OnStartTouch, &GameplayController::StartTouch);
    Listen(InputManager::OnTouch, &GameplayController::Touch);
    Listen(InputManager::OnEndTouch, &GameplayController::EndTouch);
    Listen(InputManager::OnKeyDown, &GameplayController::KeyDown);
    // A board that was loaded but never shown must not be taken for the one that is on its way.
    Listen(Orvane::GameManager::OnLoadGameplay, [this] { GameplayLoaded = false; });
    Listen(LevelManager::LevelLoaded, &GameplayController::LevelLoaded);
    Listen(DialogueController::DialogueScreenShown, &GameplayController::DialogueScreenShown);
    Listen(DialogueController::DialogueScreenHidden, &GameplayController::DialogueScreenHidden);
    Listen(PowerUpsController::OnPowerUpUsed, &GameplayController::OnPowerUpUsed);
    // This event is reached through the reference, so EffectsManager must have been set by the
    // scene or by Awake before this runs.
    Listen(EffectsManager->OnReceiverFeedbackEffectFinished, &GameplayController::ReceiverFeedBackFinished);
}

void GameplayController::Activate() {
    SetScreenShown(true);
}

// ConnectedNode is kept, so Activate returns to the same line. That is why the move is completed
// here, where ForgetLine cancels it.
void GameplayController::Deactivate() {
    LetGo();
    MovementController->CompleteMove();
    SetScreenShown(false);
}

void GameplayController::SetScreenShown(bool shown) {
    Interactable = shown;
    GameplayCanvas->SetEnabled(shown);
    // This canvas may be left out of a scene; the other references used here must be set.
    if (InGameUICanvas) {
        InGameUICanvas->SetEnabled(shown);
    }
    GameVisuals->SetActive(shown);
}

void GameplayController::LevelLoaded(const LevelID& level) {
    ForgetLine();
    ClearFTUE();
    m_PendingHide.Stop();
    GameplayLoaded = true;
    // Kept because the board may be shown much later, when ShowGameplayElements needs the level to
    // choose its tutorial.
    CurrentLevel = level;
    LevelComplete = false;
    // Set on every load, since the controller is reused and a tutorial's 0.8 would otherwise carry
    // over to the next board.
    GameCanvasScaler->SetScaleFactor(level.IsTutorial() ? TUTORIAL_BOARD_SCALE : 1, false);
}

void GameplayController::DialogueScreenShown() {
    m_PendingChange.Stop();
    // Hiding and showing share one handle, so a dialogue that opens while a board still waits for
    // its level also cancels that wait.
    m_PendingChange = DelayedCallsManager::WaitForNextFrame(Bind(this, &GameplayController::HideGameplayElements));
}

void GameplayController::DialogueScreenHidden() {
    // Only the latest word counts: an earlier wait could show a board under its dialogue, or hide it after it.
    m_PendingChange.Stop();
    // The level may load before or after the dialogue closes. The flag covers both orders, as it
    // stays set from LevelLoaded until the board is shown or another load begins.
    m_PendingChange = DelayedCallsManager::WaitUntil(
        this, [this] { return GameplayLoaded; }, [this] { ShowGameplayElements(); });
}

void GameplayController::ShowGameplayElements() {
    SetBoardShown(true);
    // Only now, so that the end cell hears of the objectives on a line that a tutorial draws.
    CheckForFTUE(CurrentLevel);
    LineController->ShowLines(false);
    // Uses up the load: when a later dialogue closes over the same level, the wait holds until the
    // next LevelLoaded, and the tutorial check is not repeated.
    GameplayLoaded = false;
}

void GameplayController::HideGameplayElements() {
    SetBoardShown(false);
    LineController->HideLines(false);
}

void GameplayController::SetBoardShown(bool shown) {
    GameplayAnimator->SetBool(SHOW, shown);
    for (INode* objective : GridController->ObjectiveNodes()) {
        objective->Shown(shown);
        // Removed before it is added, so showing a board twice in a row leaves one subscription
        // and each connection is reported once; hiding leaves none.
        objective->OnWellConnected.Remove(this, &GameplayController::OnNodeWellConnected);
        if (shown) {
            objective->OnWellConnected.Add(this, &GameplayController::OnNodeWellConnected);
        }
    }
    // Fireflies have no part in unlocking the end cell, so they are shown without a subscription.
    for (INode* firefly : GridController->Fireflies()) {
        firefly->Shown(shown);
    }
}

void GameplayController::Finish() {
    EffectsManager->ChangeLevelEffect();
    EventSystem::Enabled = true;
    // Cleared before Reset, so that listeners of OnReset no longer see a completed level.
    LevelComplete = false;
    Reset();
}

// The order matters to listeners of OnReset: LineEnd already gives them none, while the grid and
// the drawn line are still as the player left them.
void GameplayController::Reset() {
    ForgetLine();
    OnReset.Raise();
    GridController->ResetGrid();
    LineController->ResetLines();
    ResetWindows();
}

// The touch and the move are ended while the cell references are still set. Tutorial state is left
// alone; LevelLoaded clears that separately.
void GameplayController::ForgetLine() {
    LetGo();
    MovementController->CancelMove();
    ConnectedNode = nullptr;
    HoverNode = nullptr;
    TouchingNode = nullptr;
}

// Searches the scenes at each reset, so windows need not register with the controller.
void GameplayController::ResetWindows() {
    for (WindowAnimation* window : Scenes::FindAll<WindowAnimation>()) {
        window->OnReset();
    }
}

INode* GameplayController::CellAt(Int2 position) const {
    return GridController->Node(position.x, position.y);
}

void GameplayController::PlaySound(std::string_view name) {
    AudioManager->Play(name, SoundType::SFX);
}

void GameplayController::PlayClick() {
    // A cut passes many cells in one frame, and their clicks would add up to one loud one.
    if (std::exchange(m_LastClickFrame, Clock::Frame()) != Clock::Frame()) {
        // The exchange stores this frame and gives back the last one that clicked. After a click
        // in frame 90, the first call in frame 100 compares 90 with 100 and plays; a second
        // compares 100 with 100 and stays silent.
        PlaySound(AudioConsts::CLICK);
    }
}
