// The lock on the end cell, and the win.

#include "gameplay/control/gameplay_controller.h"

#include "flow/game/game_manager.h"
#include "framework/sound/audio_consts.h"
#include "gameplay/cells/plain_cells.h"
#include "gameplay/effects/effects_manager.h"
#include "gameplay/grid/grid_manager.h"
#include "gameplay/level/level_manager.h"
#include "gameplay/powerups/power_up_type.h"
#include "gameplay/rules/cell_state.h"

namespace {

/// How long a won tutorial level stays on screen; it has no result screen to take it away.
constexpr float TUTORIAL_LINGER = 1;

} // namespace

End* GameplayController::EndCell() const {
    return dynamic_cast<End*>(GridController->EndNode());
}

void GameplayController::CheckEndNodeUnlcoked() {
    EndLock lock;
    for (const INode* objective : GridController->ObjectiveNodes()) {
        const bool guards = StateOf(*objective).GuardsEnd();
        lock.Guards += guards;
        lock.Unsatisfied += guards && !objective->IsWellConnected();
    }
    Log::Info("badConnections.Count {0}", lock.Unsatisfied);

    if (End* end = EndCell()) {
        end->SetUnlocked(lock.IsOpen());
        end->SetProgress(lock.Progress());
    }
}

void GameplayController::OnNodeWellConnected(INode& node, bool wellConnected) {
    End* end = EndCell();
    if (end && !wellConnected) {
        end->ReceiverBackTrackFeedback();
    } else if (end && StateOf(node).GuardsEnd()) {
        EffectsManager->ReceiverFeedback(node.Centre(), end->Centre());
    }
}

void GameplayController::ReceiverFeedBackFinished() {
    // A spark may outlast the line that sent it.
    if (ConnectedNode && EndCell()) {
        EndCell()->ReceiverFeedback();
        CheckEndNodeUnlcoked();
    }
}

void GameplayController::OnPowerUpUsed(PowerUpType powerUpType) {
    if (powerUpType == PowerUpType::Overload) {
        CheckEndNodeUnlcoked();
    }
}

/// Shows a player who pushes at the locked end cell which cells are missing.
void GameplayController::TryEnterEndNode() {
    NodeList unsatisfied = GridController->ObjectiveNodes();
    std::erase_if(unsatisfied,
                  [](const INode* node) { return node->IsWellConnected() || node->Type() == NodeType::End; });
    if (unsatisfied.empty()) {
        return;
    }
    CheckShowMovementFTUE();

    const bool coolingDown = LastEffectTime != 0 && Clock::RealTime() - LastEffectTime < WrongEffectCooldown;
    if (coolingDown || glm::distance(MousePosition, EndCell()->Centre()) >= WrongEffectDistance) {
        return;
    }
    LastEffectTime = Clock::RealTime();
    for (INode* node : unsatisfied) {
        node->WrongConnection();
    }
    PlaySound(AudioConsts::WRONG_DIRECTION);
}

void GameplayController::CheckWin() {
    if (std::ranges::all_of(GridController->ObjectiveNodes(),
                            [](const INode* node) { return node->IsWellConnected(); })) {
        ForceWin();
    }
}

bool GameplayController::IsBoardInPlay() const {
    return Interactable && !GameplayLoaded && !LevelComplete && GameplayAnimator->GetBool(SHOW);
}

void GameplayController::KeyDown(Key code) {
    // The key is raised on any screen, and a hidden board still holds the last level that was shown.
    if (code == Key::F && IsBoardInPlay()) {
        ForceWin();
    }
}

void GameplayController::ForceWin() {
    CheckHideFTUE();
    Log::Info("Level Completed");
    LevelComplete = true;
    GameManager::Instance()->LevelEnd(GridController->ObjectiveNodes());
    if (LevelManager::Instance()->CurrentLevelIDT.IsTutorial()) {
        m_PendingHide.Stop();
        m_PendingHide = StartRoutine(HideGameplayLater());
    }
}

Routine GameplayController::HideGameplayLater() {
    co_await Seconds(TUTORIAL_LINGER);
    HideGameplayElements();
}
