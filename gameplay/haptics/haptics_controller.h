#pragma once
// Every vibration goes through here, and plays only while the player's switch is on. From the moment a level is built
// until it is won, the board's cells vibrate too.
//
//     HapticsController::Instance()->PlayVibration(HapticType::LightImpact);

#include "engine/engine.h"
#include "framework/core/scene_singleton.h"
#include "gameplay/haptics/haptic_type.h"
#include "gameplay/powerups/power_up_type.h"

class HapticsController : public SceneSingleton<HapticsController> {
public:
    void PlayVibration(HapticType type);
    /// These three play only when `energized` is true.
    void PlayVibration(bool energized, HapticType type);
    void PlayLightImpactVibration(bool energized) { PlayVibration(energized, HapticType::LightImpact); }
    void PlayMediumImpactVibration(bool energized) { PlayVibration(energized, HapticType::MediumImpact); }

    void BindActions();
    void UnbindActions();
    void OnPowerUpUsed(PowerUpType type);

private:
    void OnEnable() override;
    void GameplayLoaded() { BindActions(); }
    void LevelCompleted() { UnbindActions(); }

    std::vector<Subscription> m_CellBindings;
};
