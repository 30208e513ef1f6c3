#pragma once
// A host for a game run in a scene of its own, without the hub: toasts go
// to the scene's device services (what the driver's `platform` reports),
// events to its analytics, and the rest is recorded for the test to read.
#include <string>
#include <vector>

#include "common/host/game_host.h"
#include "engine/core/scene.h"
#include "platform/analytics_log.h"
#include "platform/device_services.h"

namespace tb::test {

class TestHost : public GameHost {
public:
    explicit TestHost(Scene& scene, int startCredit = 1) : credit(startCredit), scene_(scene) {
        scene.services().host = this;
    }
    ~TestHost() override {
        if (scene_.services().host == this) scene_.services().host = nullptr;
    }
    TestHost(const TestHost&) = delete;
    TestHost& operator=(const TestHost&) = delete;

    int interstitialCredit() const override { return credit; }
    void spendInterstitialCredit() override { --credit; }
    void showControlBar(bool shown) override { controlBarShown = shown; }
    void toast(const std::string& text) override {
        if (DeviceServices* device = scene_.services().device) device->showToast(text, scene_.clock().unscaledTimeAsDouble());
    }
    std::string storeLink() const override { return link; }
    void logEvent(const std::string& name) override {
        if (AnalyticsSink* analytics = scene_.services().analytics) analytics->logEvent(name);
    }
    bool showRewardedVideo() override {
        ++videosAsked;
        return true;
    }

    int credit = 1;
    bool controlBarShown = true;
    int videosAsked = 0;
    std::string link = "https://toybox.quelora.app/store";

private:
    Scene& scene_;
};

}  // namespace tb::test
