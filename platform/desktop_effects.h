#pragma once

#include <string>

namespace tb {

// The real desktop side of the device services. Headless runs install none.
class DesktopEffects {
public:
    virtual ~DesktopEffects() = default;

    // Hands a URL to the desktop's handler; DeviceServices only passes URLs
    // whose scheme it allows. Returns false when the desktop refused it.
    virtual bool openUrl(const std::string& url) = 0;
    // Returns false when the clipboard could not be set.
    virtual bool copyToClipboard(const std::string& text) = 0;
    virtual void setScreenSaverEnabled(bool enabled) = 0;
    // The machine's memory in MB, or 0 when unknown.
    virtual int systemMemoryMB() const = 0;
};

// DesktopEffects through SDL: SDL_OpenURL (no shell), the SDL clipboard
// (needs the video subsystem), SDL's screen saver switch and SDL_GetSystemRAM.
class SdlDesktopEffects : public DesktopEffects {
public:
    bool openUrl(const std::string& url) override;
    bool copyToClipboard(const std::string& text) override;
    void setScreenSaverEnabled(bool enabled) override;
    int systemMemoryMB() const override;
};

}  // namespace tb
