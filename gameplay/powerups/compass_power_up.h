#pragma once
// The button that asks for the next stretch of the solution, from wherever the player's line or an earlier hint
// stops agreeing with it. CompassController draws the answer.

#include "gameplay/content/grid_data.h"
#include "gameplay/powerups/power_up.h"

class CompassPowerUp final : public PowerUp {
public:
    /// (remainingPath, levelPath, startIndex, continueCompass). The remaining path is the solution from startIndex on;
    /// a hint is continued unless the player has got further than it.
    static inline Event<const std::vector<Path>&, const std::vector<Path>&, int, bool> HintUsed;

    PowerUpType Type() const override { return PowerUpType::Compass; }
    void UpdateOverlay() override;
    void UsePowerUp() override;

    /// How many leading steps are on the same cells in both.
    static int GetPathCorrectCount(const std::vector<Path>& path, const std::vector<Path>& levelPath);

private:
    Routine RequestHint();
};
