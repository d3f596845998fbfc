/*
 * Hands text to the desktop's clipboard through SDL and keeps a copy in Text only once the device
 * has taken it.
 */
#include "platform/device/clipboard.h"

#include <SDL.h>

namespace Platform {

bool Clipboard::SetText(const std::string& text) {
    if (!Put(text)) {
        Log::Warning("<Clipboard> The text could not be put on the clipboard");
        return false;
    }
    Text = text;
    return true;
}

bool DesktopClipboard::Put(const std::string& text) {
    return SDL_SetClipboardText(text.c_str()) == 0;
}

} // namespace Platform
