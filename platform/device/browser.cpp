#include "platform/device/browser.h"

#include "platform/network/http.h"

#include <SDL.h>

namespace Platform {

bool Browser::Open(const std::string& address) {
    // The desktop would also run a file or take an option here.
    if (!IsWebAddress(address)) {
        Log::Warning("<Browser> No web address to open");
        return false;
    }
    if (!Show(address)) {
        Log::Warning("<Browser> The page could not be opened");
        return false;
    }
    Opened.push_back(address);
    return true;
}

bool DesktopBrowser::Show(const std::string& address) {
    return SDL_OpenURL(address.c_str()) == 0;
}

} // namespace Platform
