/*
 * Holds the haptics settings, filled by name from an archive and read through getters: whether
 * haptics start switched on, and which impact is the default.
 */
#pragma once

#include "flow/config/abstract_config.h"
#include "gameplay/haptics/haptic_type.h"

class HapticsConfig final : public AbstractConfig {
public:
    bool StartEnabled() const { return startEnabled; }
    /// What a request for HapticType::None plays.
    HapticType DefaultHapticType() const { return defaultHapticType; }

    void Fields(Archive& archive) override {
        AbstractConfig::Fields(archive);
        archive("startEnabled", startEnabled);
        archive("defaultHapticType", defaultHapticType);
    }

private:
    void HandleRemoteUpdate() override { DeclineRemoteUpdate(); }

    bool startEnabled = true;
    // If this were None, a request for the default would play nothing, as None has no entry in the
    // controller's table.
    HapticType defaultHapticType = HapticType::LightImpact;
};
