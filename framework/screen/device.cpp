/*
 * Tells tablets from phones by the screen's proportions, and records the view's measures for later
 * reading.
 */
#include "framework/screen/device.h"

DeviceType DeviceDetector::GetDeviceType() {
    const int longSide = std::max(Screen::Width(), Screen::Height());
    const int shortSide = std::min(Screen::Width(), Screen::Height());
    // 2048 by 1536 is a Tablet, since 2048 < 3072; 2340 by 1080 is a Phone, and so is exactly 2 to
    // 1.
    return longSide < 2 * shortSide ? DeviceType::Tablet : DeviceType::Phone;
}

namespace PorthavenFramework::Core::Utils {

PerRun<ScreenUtil::Measures> ScreenUtil::s_Measures;

void ScreenUtil::Init(const Camera& camera, Orientation orientation) {
    constexpr float LONG_SIDE = 1920;
    const float aspect = camera.Aspect();
    // The longer side becomes 1920 units: a portrait aspect of 0.5 gives 960 by 1920.
    const Vec2 shape = orientation == Orientation::Portrait ? Vec2(aspect, 1) : Vec2(1, 1 / aspect);
    s_Measures = {aspect, camera.ViewRect().Size(), shape * LONG_SIDE, Screen::Size()};
}

} // namespace PorthavenFramework::Core::Utils
