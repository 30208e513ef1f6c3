/*
 * Puts the splash up and takes it down. `start` applies the device settings and shows the loading
 * panel; later `gotomainmenufromGDPR`, or `callwithdelay` by way of a delayed call, leads to
 * `loadmainmenuandskipstartpanel`, which hands over to the hub through `QueloraManager::instance`.
 * A missing service, panel or hub is skipped, so the splash still closes without it.
 */
#include "hub/loader.h"

#include "engine/core/handle_codec.h"
#include "engine/core/scene.h"
#include "hub/quelora_manager.h"
#include "platform/analytics_log.h"
#include "platform/device_services.h"

namespace tb {

loader* loader::instance = nullptr;

// Both bounds of a band are exclusive: 1500 MB gives {1, true}, so one mip level is skipped and
// shadows go off, while 2500 MB gives {1, false}.
std::optional<QualityTier> qualityTierForMemory(int megabytes) {
    if (megabytes > 2048 && megabytes < 3072) return QualityTier{1, false};
    if (megabytes > 1024 && megabytes < 2048) return QualityTier{1, true};
    if (megabytes > 100 && megabytes < 1024) return QualityTier{2, true};
    return std::nullopt;
}

void loader::reflect(Reflection<loader>& r) {
    r.field("loadingpanel", &loader::loadingpanel);
    r.method("gotomainmenufromGDPR", &loader::gotomainmenufromGDPR);
    r.method("callwithdelay", &loader::callwithdelay);
    r.method("delayandchecksplashfunc", &loader::delayandchecksplashfunc);
    r.method("loadmainmenuandskipstartpanel", &loader::loadmainmenuandskipstartpanel);
    r.method("loadmainmenu", &loader::loadmainmenu);
}

void loader::awake() { instance = this; }

void loader::onDestroy() {
    if (instance == this) instance = nullptr;
}

void loader::start() {
    if (DeviceServices* device = scene().services().device) {
        device->setSleepTimeout(DeviceServices::kSleepNever);
        if (const std::optional<QualityTier> tier = qualityTierForMemory(device->deviceMemoryMB())) {
            device->setMipmapLimit(tier->mipmapLimit);
            // Shadows are only turned off here; a tier without the flag leaves the current setting
            // alone.
            if (tier->disableShadows) device->setShadows(false);
        }
    }
    if (SceneObject* panel = loadingpanel.get()) panel->setActive(true);
}

void loader::gotomainmenufromGDPR() {
    loadmainmenuandskipstartpanel();
    if (QueloraManager* hub = QueloraManager::instance) hub->showgames();
}

// The delayed call goes by name, so the string must match the one registered in `reflect`.
void loader::callwithdelay() { invoke("delayandchecksplashfunc", kSplashDelay); }

void loader::delayandchecksplashfunc() {
    loadmainmenuandskipstartpanel();
    if (AnalyticsSink* analytics = scene().services().analytics) analytics->logEvent("splash_screen");
}

void loader::loadmainmenuandskipstartpanel() {
    if (QueloraManager* hub = QueloraManager::instance)
        if (SceneObject* start = hub->StartPanel.get()) start->setActive(true);
    object().setActive(false);
}

void loader::loadmainmenu() { object().setActive(false); }

}  // namespace tb
