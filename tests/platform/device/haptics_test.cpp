/*
 * Checks that impacts reach a game controller as rumbles, using a virtual SDL joystick whose
 * callback writes down strengths in place of a motor. The test plays impacts before, during and
 * after the time the controller is plugged in.
 */
#include "platform/device/haptics.h"
#include "tests/support/stage_test.h"

#include <SDL2/SDL.h>

using Platform::Impact;

namespace {

using ControllerHapticsTest = StageTest;

/// Plugs in a controller that notes the combined strength of every rumble.
int PlugInController(std::vector<int>& rumbles) {
    SDL_VirtualJoystickDesc controller{.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION,
                                       .type = SDL_JOYSTICK_TYPE_GAMECONTROLLER,
                                       .naxes = SDL_CONTROLLER_AXIS_MAX,
                                       .nbuttons = SDL_CONTROLLER_BUTTON_MAX,
                                       .userdata = &rumbles};
    controller.Rumble = [](void* noted, Uint16 low, Uint16 high) {
        // Both values are promoted to int before they are added, so two full Uint16 strengths
        // cannot wrap round.
        static_cast<std::vector<int>*>(noted)->push_back(low + high);
        return 0;
    };
    return SDL_JoystickAttachVirtualEx(&controller);
}

TEST_F(ControllerHapticsTest, RumblesAControllerThatComesAndGoesAndLetsTheStrongerImpactWin) {
    // The joystick keeps a pointer to this list, so it must outlive the device.
    std::vector<int> rumbles;
    Platform::ControllerHaptics haptics;
    haptics.Play(Impact::Light);

    const int device = PlugInController(rumbles);
    ASSERT_GE(device, 0) << SDL_GetError();
    for (const Impact impact : {Impact::Light, Impact::Medium, Impact::Heavy, Impact::Light}) {
        haptics.Play(impact);
    }
    // Four impacts give three rumbles: the closing Light is dropped while the Heavy one still
    // runs. After the wait below, a Light one is felt again.
    ASSERT_EQ(rumbles.size(), 3);
    EXPECT_TRUE(0 < rumbles[0] && rumbles[0] < rumbles[1] && rumbles[1] < rumbles[2]);
    Wait(0.2);
    haptics.Play(Impact::Light);
    EXPECT_EQ(rumbles.back(), rumbles.front());

    SDL_JoystickDetachVirtual(device);
    haptics.Play(Impact::Heavy);
    EXPECT_EQ(rumbles.size(), 4);
}

} // namespace
