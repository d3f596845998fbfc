#include "platform/device/haptics.h"

#include <SDL.h>

namespace Platform {
namespace {

struct Rumble {
    /// The strengths of the slow and of the fast motor.
    Uint16 Low;
    Uint16 High;
    Uint32 Milliseconds;
};

/// By Impact.
constexpr Rumble RUMBLES[] = {{0, 0x4000, 30}, {0x4000, 0x7000, 55}, {0xC000, 0x9000, 110}};

/// A controller is opened once, and stays open until the subsystem closes.
SDL_GameController* Controller(int device) {
    SDL_GameController* open = SDL_GameControllerFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
    return open || !SDL_IsGameController(device) ? open : SDL_GameControllerOpen(device);
}

} // namespace

ControllerHaptics::ControllerHaptics() : m_Available(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) {
    if (!m_Available) {
        Log::Info("<Haptics> Game controllers cannot be used: {0}", SDL_GetError());
    }
}

ControllerHaptics::~ControllerHaptics() {
    if (m_Available) {
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
}

void ControllerHaptics::Play(Impact impact) {
    // A new rumble replaces the one under way, so a weaker one must not cut a stronger one short.
    if (!m_Available || (impact < m_Last && Clock::RealTime() < m_LastEnds)) {
        return;
    }
    const Rumble& rumble = RUMBLES[static_cast<int>(impact)];
    m_Last = impact;
    m_LastEnds = Clock::RealTime() + rumble.Milliseconds / 1000.0;
    for (int device = 0; device < SDL_NumJoysticks(); ++device) {
        if (SDL_GameController* controller = Controller(device)) {
            SDL_GameControllerRumble(controller, rumble.Low, rumble.High, rumble.Milliseconds);
        }
    }
}

} // namespace Platform
