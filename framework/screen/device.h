#pragma once
// What kind of device the game is on, and the measures of its screen.

#include "engine/engine.h"

enum class DeviceType { Tablet = 0, Phone = 1 };

class DeviceDetector {
public:
    static float GetDiagonalSizeInInches() { return glm::length(Screen::Size() / Screen::Dpi()); }
    /// A screen that is at least twice as long as it is wide is a phone's.
    static DeviceType GetDeviceType();
};

namespace PorthavenFramework::Core::Utils {

enum class Orientation { Portrait = 0, Landscape = 1 };

/// The view's size in each kind of unit, as it was at the last Init.
class ScreenUtil {
public:
    static void Init(const Camera& camera, Orientation orientation);

    static float Aspect() { return s_Measures->aspect; }
    static Vec2 WorldDimensions() { return s_Measures->worldDimensions; }
    static Vec2 UIDimensions() { return s_Measures->uiDimensions; }
    static Vec2 ScreenDimensions() { return s_Measures->screenDimensions; }

private:
    struct Measures {
        float aspect = 1;
        Vec2 worldDimensions{10.8f, 19.2f};
        Vec2 uiDimensions{1080, 1920};
        Vec2 screenDimensions{1080, 1920};
    };

    static PerRun<Measures> s_Measures;
};

} // namespace PorthavenFramework::Core::Utils
