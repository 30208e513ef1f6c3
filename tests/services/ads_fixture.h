#pragma once
// A small scene with the ad layer's objects, scripted SDKs, device services
// and stand-ins for the partners reached by class name: the hub
// ("QueloraManager"), the splash ("loader") and, when asked for, the 3D
// matching game ("D3MatchingGameManager").
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "services/ads/scripted_sdks.h"
#include "platform/device_services.h"
#include "platform/log.h"
#include "services/ad_objects.h"
#include "services/google_admob_controller.h"
#include "services/internetcheckscript.h"

namespace tb::test {

class QueloraManager : public Behaviour {
public:
    // Static, so it survives from one scene to the next. AdsScene lowers it on construction.
    static inline bool israndomclick = false;
    bool IsToShowBannerAd = true;
    int unlocks = 0;
    void GiveUnlockReward() { ++unlocks; }
    static void reflect(Reflection<QueloraManager>& r) {
        r.field("IsToShowBannerAd", &QueloraManager::IsToShowBannerAd);
        // A static has no member pointer for field(), so it is exposed through a getter and a
        // setter that ignore the instance.
        r.property<QueloraManager, bool>(
            "israndomclick", [](const QueloraManager&) { return israndomclick; },
            [](QueloraManager&, bool v) { israndomclick = v; });
        r.method("GiveUnlockReward", &QueloraManager::GiveUnlockReward);
    }
};

// Only counts the calls it receives, so a test can tell whether and how often the splash was sent
// on.
class loader : public Behaviour {
public:
    int skipped = 0, delayed = 0;
    void gotomainmenufromGDPR() { ++skipped; }
    void callwithdelay() { ++delayed; }
    static void reflect(Reflection<loader>& r) {
        r.method("gotomainmenufromGDPR", &loader::gotomainmenufromGDPR);
        r.method("callwithdelay", &loader::callwithdelay);
    }
};

// Present only in tests that add it themselves. Without it, the scene has no matching game to take
// a reward.
class D3MatchingGameManager : public Behaviour {
public:
    static inline bool is3dmatchingreward = false;
    int rewards = 0;
    void givereward() { ++rewards; }
    static void reflect(Reflection<D3MatchingGameManager>& r) {
        r.property<D3MatchingGameManager, bool>(
            "is3dmatchingreward", [](const D3MatchingGameManager&) { return is3dmatchingreward; },
            [](D3MatchingGameManager&, bool v) { is3dmatchingreward = v; });
        r.method("givereward", &D3MatchingGameManager::givereward);
    }
};

// Unit ids of the controller's defaults, as the SDK log names them.
inline const std::string kGeneral = "toybox-rewarded-general";
inline const std::string kGameLock = "toybox-rewarded-gameunlock";
inline const std::string kNative = "toybox-native-overlay";

class AdsScene {
public:
    // The order matters: flags and log sink are set first, so the controller starts from a known
    // state and its first lines are captured, and buildAdObjects runs after the device, the SDKs
    // and the partners are in place.
    explicit AdsScene(const SdkScript& script = quickScript(), bool reachable = true) {
        QueloraManager::israndomclick = false;
        D3MatchingGameManager::is3dmatchingreward = false;
        setLogQuiet(true);
        // The sink holds a pointer to this object, so the destructor has to remove it.
        setLogSink([this](LogLevel, const std::string& line) { logged.push_back(line); });
        device.setReachable(reachable);
        scene.services().device = &device;
        installScriptedSdks(scene, script);
        hub = &scene.createObject("Hub").add<QueloraManager>();
        splash = &scene.createObject("Splash").add<loader>();
        buildAdObjects(scene);
    }
    ~AdsScene() {
        setLogSink({});
        setLogQuiet(false);
    }
    // A copy would leave the log sink and the scene's device pointer aimed at the original.
    AdsScene(const AdsScene&) = delete;
    AdsScene& operator=(const AdsScene&) = delete;

    // Consent not required and ads answering within a frame or two.
    static SdkScript quickScript() {
        SdkScript s;
        s.consent.delay = 0.1;
        s.ads.delay = 0.1;
        return s;
    }

    // Rounds to the nearest frame: 1.45 s gives 87 frames.
    void seconds(double s) {
        for (int i = 0, n = static_cast<int>(s * 60.0 + 0.5); i < n; ++i) scene.frame(1.0f / 60.0f);
    }
    bool shown(const std::string& path) const {
        const SceneObject* o = scene.findPath(path);
        return o && o->activeInHierarchy();
    }
    GoogleAdMobController& ads() { return *GoogleAdMobController::Instance; }
    // Refers to the live log, which grows as the scene runs. Copy it to keep an earlier state.
    const std::vector<std::string>& sdkLog() { return adSdk(scene).log(); }
    int count(const std::string& line) { return static_cast<int>(std::count(sdkLog().begin(), sdkLog().end(), line)); }
    // Looks for a whole line, not a part of one.
    bool wasLogged(const std::string& line) const {
        return std::find(logged.begin(), logged.end(), line) != logged.end();
    }
    // A connectivity check starting now, as one placed in a game would.
    void checkConnectivity() {
        scene.createObject("check").add<internetcheckscript>();
        // One frame, so that the new component gets to run before the test looks.
        scene.frame(1.0f / 60.0f);
    }

    // Declared before the scene, which keeps a pointer to it and is therefore destroyed first.
    DeviceServices device;
    Scene scene;
    // Owned by the scene, like splash below. Both are valid only as long as it is.
    QueloraManager* hub = nullptr;
    loader* splash = nullptr;
    std::vector<std::string> logged;
};

}  // namespace tb::test
