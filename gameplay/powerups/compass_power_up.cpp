/*
 * Asks for a hint and reports what remains of the solution. UsePowerUp starts RequestHint, which
 * waits for CompassController, measures how far the latest hint and the player's line follow the
 * solution, and raises HintUsed with the rest. UpdateOverlay disables the button once the hint
 * reaches an End cell.
 */
#include "gameplay/powerups/compass_power_up.h"

#include "flow/data/persistent_data.h"
#include "framework/core/delayed_calls.h"
#include "gameplay/content/gameplay_data.h"
#include "gameplay/powerups/compass_controller.h"
#include "gameplay/powerups/extractor.h"

namespace {

constexpr float REACTIVATE_DELAY = 3.5f;

} // namespace

void CompassPowerUp::UpdateOverlay() {
    if (Busy) {
        return;
    }
    const std::vector<Path> hint = Extractor::GetPathFromCompass();
    if (!hint.empty() && hint.back().NodeType == NodeType::End) {
        Become(OverlayType::Disabled);
    } else {
        PowerUp::UpdateOverlay();
    }
}

void CompassPowerUp::UsePowerUp() {
    // On the shared host: the hint is paid for, and must come even if the HUD hides meanwhile.
    CoroutineManager::StartCoroutine(RequestHint());
    ReactivateAfter(REACTIVATE_DELAY);
}

Routine CompassPowerUp::RequestHint() {
    const bool hinted = CompassController::Instance()->UsedCompass();
    if (hinted) {
        do {
            co_await EndOfFrame();
        } while (CompassController::Instance()->Busy());
    }
    const GameplayData* level = PersistentData::GameplayData();
    if (!level) {
        co_return;
    }

    const std::vector<Path>& solution = level->GuideData.Solution;
    // When UsedCompass returns false the hint counts as 0 steps, and the player's line alone
    // decides.
    const int hintLength = hinted ? static_cast<int>(Extractor::GetPathFromCompass().size()) : 0;
    const int playerCorrect = GetPathCorrectCount(Extractor::GetPathFromPlayer(), solution);
    const int known = std::max(hintLength, playerCorrect);
    if (known < std::ssize(solution)) {
        // Steps back one cell, so the stretch begins on the last known one: with 4 known it starts
        // at index 3. With none known it starts at 0.
        const int startIndex = std::max(known - 1, 0);
        const std::vector<Path> remaining(solution.begin() + startIndex, solution.end());
        HintUsed.Raise(remaining, solution, startIndex, hintLength >= playerCorrect);
    }
}

int CompassPowerUp::GetPathCorrectCount(const std::vector<Path>& path, const std::vector<Path>& levelPath) {
    const auto sameCell = [](const Path& a, const Path& b) { return a.Position() == b.Position(); };
    // The search ends with the shorter path, so either may be empty; cells A B C against A B D
    // give 2.
    return static_cast<int>(std::ranges::mismatch(path, levelPath, sameCell).in1 - path.begin());
}
