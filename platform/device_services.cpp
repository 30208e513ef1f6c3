/*
 * Records what the app asks of the device and forwards links, clipboard text and the screen saver
 * switch to the desktop effects when there are some. Without effects the requests are still
 * recorded, and toJson reports them. Time comes from the caller as `now`, so toast times and
 * queries must use the same clock.
 */
#include "platform/device_services.h"

#include <array>
#include <cctype>
#include <string_view>

#include "platform/log.h"

namespace tb {
namespace {

// The URL's scheme in lower case, or empty when it has none.
std::string schemeOf(const std::string& url) {
    size_t colon = url.find(':');
    if (colon == std::string::npos || colon == 0) return {};
    std::string scheme;
    for (size_t i = 0; i < colon; ++i) {
        auto c = static_cast<unsigned char>(url[i]);
        // A scheme must begin with a letter, so "1http:" yields none, while "itms-apps:" passes.
        bool ok = std::isalpha(c) || (i > 0 && (std::isdigit(c) || c == '+' || c == '-' || c == '.'));
        if (!ok) return {};
        scheme += static_cast<char>(std::tolower(c));
    }
    return scheme;
}

bool allowedUrl(const std::string& url) {
    for (char ch : url) {
        auto c = static_cast<unsigned char>(ch);
        // Refuses spaces and control characters anywhere in the URL, before the scheme is looked
        // at.
        if (c <= 0x20 || c == 0x7f) return false;
    }
    constexpr std::array<std::string_view, 5> allowed = {"http", "https", "mailto", "market", "itms-apps"};
    std::string scheme = schemeOf(url);
    for (std::string_view a : allowed) {
        if (scheme == a) return true;
    }
    return false;
}

}  // namespace

DeviceServices::DeviceServices(std::unique_ptr<DesktopEffects> effects) : effects_(std::move(effects)) {
    if (effects_) {
        int mb = effects_->systemMemoryMB();
        // Zero means unknown, so the member keeps its initial value.
        if (mb > 0) deviceMemoryMB_ = mb;
    }
}

void DeviceServices::showToast(std::string text, double now) {
    toasts_.push_back(std::move(text));
    toastShownAt_ = now;
}

std::optional<std::string> DeviceServices::visibleToast(double now) const {
    // The end is exclusive, and only the latest toast's time is kept, so a new toast replaces the
    // previous one at once.
    if (!toastShownAt_ || now < *toastShownAt_ || now >= *toastShownAt_ + kToastSeconds) return std::nullopt;
    return toasts_.back();
}

bool DeviceServices::openUrl(std::string url) {
    // Recorded before the check, so refused URLs are listed too.
    urls_.push_back(url);
    if (!allowedUrl(url)) {
        logWarning("open URL: refused a URL that is not http, https, mailto or an app-store link");
        return false;
    }
    // With no effects installed, an allowed URL counts as opened.
    return !effects_ || effects_->openUrl(url);
}

bool DeviceServices::copyWithToast(const std::string& text, double now) {
    static const std::string copied = "Copied to clipboard";
    // The toast appears only after a successful copy; without effects this returns false.
    if (!effects_ || !effects_->copyToClipboard(text)) return false;
    showToast(copied, now);
    return true;
}

void DeviceServices::share(std::string text, double now) {
    shares_.push_back(text);
    copyWithToast(text, now);
}

bool DeviceServices::shareFile(std::string path, std::string text, double now) {
    fileShares_.push_back({path, std::move(text)});
    return copyWithToast(path, now);
}

void DeviceServices::setSleepTimeout(int timeout) {
    sleepTimeout_ = timeout;
    // Any timeout other than kSleepNever enables the screen saver again.
    if (effects_) effects_->setScreenSaverEnabled(timeout != kSleepNever);
}

nlohmann::json DeviceServices::toJson() const {
    nlohmann::json fileShares = nlohmann::json::array();
    for (const FileShare& f : fileShares_) fileShares.push_back({{"path", f.path}, {"text", f.text}});
    return {
        {"toasts", toasts_},
        {"urls", urls_},
        {"shares", shares_},
        {"fileShares", fileShares},
        {"quitRequested", quitRequested_},
        {"sleepTimeout", sleepTimeout_},
        {"mipmapLimit", mipmapLimit_},
        {"shadows", shadows_},
    };
}

}  // namespace tb
