#pragma once
// The only way in which the player's inventories of power-ups change. It announces every change and every use.

#include "framework/core/scene_singleton.h"
#include "gameplay/powerups/power_up_type.h"

class PowerUp;

namespace Orvane::Save {
class PlayerSave;
}

class PowerUpsController final : public SceneSingleton<PowerUpsController> {
public:
    static inline Event<PowerUpType, int> OnPowerUpUsesSet;
    /// After the effect has run and has been paid for.
    static inline Event<PowerUpType> OnPowerUpUsed;

    int GetPowerUpInventory(PowerUpType type);
    void SetNumberOfPowerUpInventory(PowerUpType type, int inventory);
    /// Runs the button's effect and takes one use. False, with nothing changed, when there is none.
    bool TryUsePowerUp(PowerUp& powerUp);
    /// Sets the inventories to the amounts that a new player begins with.
    void CreateSave();

private:
    void OnEnable() override;
    Orvane::Save::PlayerSave& PlayerSave();

    Ref<Orvane::Save::PlayerSave> _PlayerSave;
};
