/*
 * Turns requests for a vibration into impacts on the device, and makes the board's cells send such
 * requests themselves. OnEnable ties this to the level: a loaded level binds its cells, and a
 * completed one cancels the bindings kept in m_CellBindings. Cells, power-ups and direct callers
 * all end in the PlayVibration that takes only a type, where the player's switch is checked.
 */
#include "gameplay/haptics/haptics_controller.h"

#include "flow/data/persistent_data.h"
#include "flow/game/game_manager.h"
#include "flow/save/player_save.h"
#include "gameplay/grid/grid_manager.h"
#include "gameplay/haptics/haptics_config.h"
#include "gameplay/level/level_manager.h"
#include "gameplay/powerups/power_ups_controller.h"
#include "platform/device/haptics.h"

namespace {

struct Kind {
    HapticType Type;
    std::string_view Name;
    Platform::Impact Impact;
};
// None has no entry, so KindOf gives null for it. A new impact needs a row here, or requests for
// it stay silent.
constexpr Kind KINDS[] = {
    {HapticType::LightImpact, "LightImpact", Platform::Impact::Light},
    {HapticType::MediumImpact, "MediumImpact", Platform::Impact::Medium},
    {HapticType::HeavyImpact, "HeavyImpact", Platform::Impact::Heavy},
};

const Kind* KindOf(HapticType type) {
    const Kind* kind = std::ranges::find(KINDS, type, &Kind::Type);
    return kind == std::end(KINDS) ? nullptr : kind;
}

const Kind* DefaultKind() {
    const HapticsConfig* config = PersistentData::HapticsConfig();
    return config ? KindOf(config->DefaultHapticType()) : nullptr;
}

} // namespace

void HapticsController::OnEnable() {
    Listen(LevelManager::LevelLoaded, &HapticsController::GameplayLoaded);
    Listen(GameManager::OnLevelComplete, &HapticsController::LevelCompleted);
    Listen(PowerUpsController::OnPowerUpUsed, &HapticsController::OnPowerUpUsed);
}

void HapticsController::PlayVibration(HapticType type) {
    // Read on each request, so a change of the switch works at once without binding the cells
    // again.
    if (!PlayerSave::Instance()->HapticsEnabled()) {
        return;
    }
    const Kind* requested = KindOf(type);
    Log::Info("<HapticsController> Playing {0} haptic!", requested ? requested->Name : "None");
    // Only None falls back to the default. A type missing from the table plays nothing.
    if (const Kind* kind = type == HapticType::None ? DefaultKind() : requested) {
        Platform::Haptics::Current().Play(kind->Impact);
    }
}

void HapticsController::PlayVibration(bool energized, HapticType type) {
    if (energized) {
        PlayVibration(type);
    }
}

void HapticsController::BindActions() {
    // Two loads within a frame announce the same board twice.
    UnbindActions();
    for (INode* node : GridManager::Instance()->NodeGrid->Nodes()) {
        // Default cells answer OnActive with a light impact, and the others, except Disabled ones,
        // answer OnEnergized with a medium one. Both handlers take the event's flag, so a cell
        // that switches off is silent.
        if (node->Type() == NodeType::Default) {
            m_CellBindings.push_back(node->OnActive.Add(this, &HapticsController::PlayLightImpactVibration));
        } else if (node->Type() != NodeType::Disabled) {
            m_CellBindings.push_back(node->OnEnergized.Add(this, &HapticsController::PlayMediumImpactVibration));
        }
    }
}

void HapticsController::UnbindActions() {
    for (Subscription& binding : m_CellBindings) {
        binding.Cancel();
    }
    // Emptied so that a later call, such as the one that opens BindActions, finds nothing left to
    // cancel.
    m_CellBindings.clear();
}

void HapticsController::OnPowerUpUsed(PowerUpType type) {
    // Any other power-up passes false, which plays nothing.
    PlayMediumImpactVibration(type == PowerUpType::Overload || type == PowerUpType::Compass);
}
