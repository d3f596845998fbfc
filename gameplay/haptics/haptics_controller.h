#pragma once
// Every vibration goes through here, and plays only while the player's switch is on. From the moment a level is built
// until it is won, the board's cells vibrate too.
//
//     HapticsController::Instance()->PlayVibration(HapticType::LightImpact);

#include "engine/engine.h"
#include "framework/core/scene_singleton.h"
#include "gameplay/haptics/haptic_type.h"

class HapticsController : public SceneSingleton<HapticsController> {
public:
    void PlayVibration(HapticType type);
    /// Plays only when `energized` is true.
    void PlayVibration(bool energized, HapticType type);
};
