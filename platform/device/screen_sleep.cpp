/*
 * Passes the flag on to SDL's screen saver switch whenever it is set.
 */
#include "platform/device/screen_sleep.h"

#include <SDL.h>

namespace Platform {

void DesktopScreenSleep::Apply() {
    if (NeverSleep()) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

} // namespace Platform
