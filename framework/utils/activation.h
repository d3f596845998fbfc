#pragma once
// Components that show or hide the object they sit on.

#include "engine/engine.h"

namespace PorthavenFramework::Core::Utils {

enum class Platform { Android = 0, IOS = 1 };

/// The desktop game is the Android game in a window.
inline constexpr Platform RUNNING_PLATFORM = Platform::Android;

class ActivateOnPlatform final : public Component {
public:
    std::vector<Platform> activePlatforms;

private:
    void Start() override { Owner().SetActive(std::ranges::count(activePlatforms, RUNNING_PLATFORM) > 0); }
};

/// Counts game time, anew whenever it is enabled.
class DeactivateAfterSeconds final : public Component {
public:
    float seconds = 1;

private:
    void OnEnable() override { enabledTime = Clock::Time(); }
    void Update() override {
        if (Clock::Time() - enabledTime > seconds) {
            Owner().SetActive(false);
        }
    }

    double enabledTime = 0;
};

} // namespace PorthavenFramework::Core::Utils
