#pragma once
// The splash: shown from the first frame with its loading panel while the
// consent flow runs, it keeps the screen awake and tunes the graphics
// quality to the device's memory. The consent flow ends it through one of
// two entry points (reached by class name "loader" and these method names):
// `gotomainmenufromGDPR` offline, at once; `callwithdelay` once consent is
// settled, 7 seconds later. Either way the hub's start panel takes its place.
#include <optional>

#include "engine/core/behaviour.h"
#include "engine/core/handle.h"

namespace tb {

class SceneObject;

// Graphics settings for a device's memory (megabytes as the platform reports
// it); none for memory that keeps the defaults (3072 or more, exactly 2048
// or 1024, 100 or less).
struct QualityTier {
    int mipmapLimit = 0;  // mip levels textures skip
    bool disableShadows = false;
};
std::optional<QualityTier> qualityTierForMemory(int megabytes);

class loader : public Behaviour {
public:
    static loader* instance;
    static constexpr float kSplashDelay = 7.0f;  // seconds from settled consent to the start panel

    Handle<SceneObject> loadingpanel;

    static void reflect(Reflection<loader>& r);

    void awake() override;
    void start() override;
    void onDestroy() override;

    // Offline: the start panel at once, the splash gone, the menu intro.
    void gotomainmenufromGDPR();
    // Consent settled: the splash ends after kSplashDelay.
    void callwithdelay();
    void delayandchecksplashfunc();
    void loadmainmenuandskipstartpanel();
    void loadmainmenu();
};

}  // namespace tb
