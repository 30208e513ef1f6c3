/*
 * Carries out the desktop requests through SDL, turning its zero-for-success codes into true. When
 * opening a URL or setting the clipboard fails, SDL's error text is logged before false is
 * returned.
 */
#include <SDL.h>

#include "platform/desktop_effects.h"
#include "platform/log.h"

namespace tb {

bool SdlDesktopEffects::openUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) {
        logWarning(std::string("open URL: the desktop could not open it: ") + SDL_GetError());
        return false;
    }
    return true;
}

bool SdlDesktopEffects::copyToClipboard(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0) {
        logWarning(std::string("share: could not set the clipboard: ") + SDL_GetError());
        return false;
    }
    return true;
}

void SdlDesktopEffects::setScreenSaverEnabled(bool enabled) {
    if (enabled) {
        SDL_EnableScreenSaver();
    } else {
        SDL_DisableScreenSaver();
    }
}

// SDL already reports megabytes, so no conversion is needed.
int SdlDesktopEffects::systemMemoryMB() const { return SDL_GetSystemRAM(); }

}  // namespace tb
