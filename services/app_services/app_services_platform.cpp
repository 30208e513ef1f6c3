/*
 * Ties the remote configuration client and the dependency check to a scene through one queue. Both
 * post their answers there, and endOfFrame drains it with the scene's unscaled clock, the same
 * clock that sets the due times. The free functions find the scene's platform or add one.
 */
#include "services/app_services/app_services_platform.h"

#include "engine/core/scene.h"
#include "platform/device_services.h"

namespace tb {

AppServicesPlatform::AppServicesPlatform(Scene& scene, AppServicesConfig config)
    : scene_(scene), config_(std::move(config)) {
    // The device is looked up at each call, so a service set later is noticed; with none, the
    // network counts as reachable.
    remoteConfig_ = std::make_unique<RemoteConfigClient>(
        queue_, [this] { return scene_.clock().unscaledTimeAsDouble(); },
        [this] {
            const DeviceServices* device = scene_.services().device;
            return device == nullptr || device->reachable();
        });
    remoteConfig_->setUrl(config_.remoteConfigUrl);
}

void AppServicesPlatform::configure(AppServicesConfig config) {
    config_ = std::move(config);
    remoteConfig_->setUrl(config_.remoteConfigUrl);
}

void AppServicesPlatform::checkAndFixDependencies(std::function<void(DependencyStatus)> done) {
    if (!done) return;
    // Status and due time are fixed now, so a later configure() does not alter this answer. Asked
    // at 10.0 with a 1.5 second check, it is due from 11.5.
    const DependencyStatus status = config_.available ? DependencyStatus::available : DependencyStatus::unavailable;
    queue_.post([done = std::move(done), status] { done(status); },
                scene_.clock().unscaledTimeAsDouble() + config_.dependencyCheckSeconds);
}

void AppServicesPlatform::endOfFrame(Scene& scene) { queue_.drain(scene.clock().unscaledTimeAsDouble()); }

AppServicesPlatform& appServices(Scene& scene) {
    if (auto* installed = scene.findSystem<AppServicesPlatform>()) return *installed;
    return scene.addSystem(std::make_unique<AppServicesPlatform>(scene, AppServicesConfig{}));
}

AppServicesPlatform& installAppServices(Scene& scene, AppServicesConfig config) {
    if (auto* installed = scene.findSystem<AppServicesPlatform>()) {
        installed->configure(std::move(config));
        return *installed;
    }
    return scene.addSystem(std::make_unique<AppServicesPlatform>(scene, std::move(config)));
}

}  // namespace tb
