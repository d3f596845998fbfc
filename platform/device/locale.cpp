#include "platform/device/locale.h"

#include <SDL.h>

namespace Platform {

Locale Locale::OfDesktop() {
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> preferred(SDL_GetPreferredLocales(), SDL_free);
    for (const SDL_Locale* locale = preferred.get(); locale && locale->language; ++locale) {
        const std::string_view language = locale->language;
        if (language != "C" && language != "POSIX") {
            return Locale(locale->language, locale->country ? locale->country : "");
        }
    }
    return Locale();
}

} // namespace Platform
