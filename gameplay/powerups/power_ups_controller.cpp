/*
 * Every change of an inventory goes through one setter, which bounds the count, stores it, saves
 * to the cloud and then raises the event. Using a power-up and granting the first boot's amounts
 * both end in that setter.
 */
#include "gameplay/powerups/power_ups_controller.h"

#include "flow/config/configs.h"
#include "flow/data/persistent_data.h"
#include "flow/save/player_save.h"
#include "framework/prefs/session_tracker.h"
#include "gameplay/powerups/power_up.h"

void PowerUpsController::OnEnable() {
    Listen(SessionTracker::OnFirstBoot, &PowerUpsController::CreateSave);
}

// Looked up on first use and kept for later calls.
PlayerSave& PowerUpsController::PlayerSave() {
    if (!_PlayerSave) {
        _PlayerSave = ::PlayerSave::Instance();
    }
    return *_PlayerSave;
}

int PowerUpsController::GetPowerUpInventory(PowerUpType type) {
    return PlayerSave().PowerUpsSave().GetPowerUpData(type).Inventory;
}

void PowerUpsController::SetNumberOfPowerUpInventory(PowerUpType type, int inventory) {
    // A grant on top of a full inventory stops at the most there can be.
    inventory = std::clamp(inventory, 0, MAX_POWER_UPS);
    PlayerSave().PowerUpsSave().SetPowerUpData(type, inventory);
    PlayerSave().SaveToCloud();
    OnPowerUpUsesSet.Raise(type, inventory);
}

bool PowerUpsController::TryUsePowerUp(PowerUp& powerUp) {
    const PowerUpType type = powerUp.Type();
    const int inventory = GetPowerUpInventory(type);
    if (inventory <= 0) {
        return false;
    }
    // The count is read before the effect and written after it, so 3 becomes 2 whatever the effect
    // does to the inventory meanwhile. Listeners hear of the new count before they hear of the
    // use.
    powerUp.UsePowerUp();
    SetNumberOfPowerUpInventory(type, inventory - 1);
    OnPowerUpUsed.Raise(type);
    return true;
}

void PowerUpsController::CreateSave() {
    const PowerUpConfigs* config = PersistentData::PowerUpConfigs();
    for (const PowerUpType type : POWER_UP_TYPES) {
        // With no configuration, or no grant for a type, that inventory is left alone.
        if (const PowerUpData* grant = config ? config->GetPowerUpData(type) : nullptr) {
            // A save that already holds more, as one brought from elsewhere may, keeps it.
            SetNumberOfPowerUpInventory(type, std::max(GetPowerUpInventory(type), grant->Inventory));
        }
    }
}
