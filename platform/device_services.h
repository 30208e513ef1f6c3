#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/desktop_effects.h"

namespace tb {

// What the app asks of the device. Every request is recorded, in order, for
// tests and the automation driver; when DesktopEffects are installed the real
// desktop effect happens too.
//
// The platform has no clock: calls that show a toast take `now`, the app's
// unscaled time in seconds, from a clock that does not restart between scenes.
class DeviceServices {
public:
    static constexpr int kSleepNever = -1;
    static constexpr int kSleepSystemSetting = -2;
    static constexpr double kToastSeconds = 3.5;
    static constexpr int kHeadlessMemoryMB = 4096;

    // Without effects (headless) nothing leaves the process.
    explicit DeviceServices(std::unique_ptr<DesktopEffects> effects = nullptr);

    // A new toast replaces the visible one; each stays kToastSeconds.
    void showToast(std::string text, double now);
    std::optional<std::string> visibleToast(double now) const;
    // When the newest toast was shown (nothing before the first one).
    std::optional<double> toastShownAt() const { return toastShownAt_; }
    const std::vector<std::string>& toasts() const { return toasts_; }

    // Recorded always. Only http, https, mailto, market and itms-apps URLs
    // without spaces or control characters reach the desktop; others are
    // refused with a warning. Returns whether the URL was accepted and, on
    // a desktop, whether the desktop opened it.
    bool openUrl(std::string url);
    const std::vector<std::string>& urls() const { return urls_; }

    // Recorded always; on desktop the text goes to the clipboard and the
    // toast "Copied to clipboard" shows.
    void share(std::string text, double now);
    const std::vector<std::string>& shares() const { return shares_; }

    // A file sent with a text (a saved drawing). Recorded always; on desktop
    // the file's path goes to the clipboard and the toast "Copied to
    // clipboard" shows. Returns whether the clipboard took it.
    struct FileShare {
        std::string path;
        std::string text;
    };
    bool shareFile(std::string path, std::string text, double now);
    const std::vector<FileShare>& fileShares() const { return fileShares_; }

    void requestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    void setReachable(bool reachable) { reachable_ = reachable; }
    bool reachable() const { return reachable_; }

    // The machine's memory on desktop, kHeadlessMemoryMB headless; settable.
    void setDeviceMemoryMB(int megabytes) { deviceMemoryMB_ = megabytes; }
    int deviceMemoryMB() const { return deviceMemoryMB_; }

    // Seconds, kSleepNever or kSleepSystemSetting (the default). The screen
    // saver is off on desktop while it is kSleepNever.
    void setSleepTimeout(int timeout);
    int sleepTimeout() const { return sleepTimeout_; }

    // Textures skip this many mip levels (0 = full resolution).
    void setMipmapLimit(int limit) { mipmapLimit_ = limit; }
    int mipmapLimit() const { return mipmapLimit_; }
    void setShadows(bool enabled) { shadows_ = enabled; }
    bool shadows() const { return shadows_; }

    // {"toasts","urls","shares","fileShares" ([{"path","text"}]),"quitRequested","sleepTimeout",
    //  "mipmapLimit","shadows"}
    nlohmann::json toJson() const;

private:
    // On desktop: the text to the clipboard and the toast "Copied to clipboard".
    bool copyWithToast(const std::string& text, double now);

    std::unique_ptr<DesktopEffects> effects_;
    std::vector<std::string> toasts_;
    std::optional<double> toastShownAt_;
    std::vector<std::string> urls_;
    std::vector<std::string> shares_;
    std::vector<FileShare> fileShares_;
    bool quitRequested_ = false;
    bool reachable_ = true;
    int deviceMemoryMB_ = kHeadlessMemoryMB;
    int sleepTimeout_ = kSleepSystemSetting;
    int mipmapLimit_ = 0;
    bool shadows_ = true;
};

}  // namespace tb
