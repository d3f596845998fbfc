/*
 * Picks the player's language from SDL's list of preferences and writes dates in the order that
 * suits the locale.
 */
#include "platform/device/locale.h"

#include <SDL.h>

namespace Platform {

Locale Locale::OfDesktop() {
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> preferred(SDL_GetPreferredLocales(), SDL_free);
    // The list ends at an entry without a language, and is null when SDL has none to give.
    for (const SDL_Locale* locale = preferred.get(); locale && locale->language; ++locale) {
        const std::string_view language = locale->language;
        if (language != "C" && language != "POSIX") {
            return Locale(locale->language, locale->country ? locale->country : "");
        }
    }
    return Locale();
}

std::string Locale::ShortDate(WallTime time) const {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm local{};
    localtime_r(&seconds, &local);
    // The fields are year, month and day: 5 March 2024 gives 05/03/2024 here, 3/5/2024 for US and
    // 2024/03/05 for Japanese.
    const char* order = "{2:02}/{1:02}/{0}";
    if (Country == "US") {
        order = "{1}/{2}/{0}";
    } else if (Language == "ja" || Language == "ko" || Language == "zh") {
        order = "{0}/{1:02}/{2:02}";
    }
    return fmt::format(fmt::runtime(order), local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

} // namespace Platform
