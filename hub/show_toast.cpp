/*
 * Hands toast text to the device services, using the registered instance to reach the scene from a
 * static call.
 */
#include "hub/show_toast.h"

#include "engine/core/scene.h"
#include "platform/device_services.h"

namespace tb {

ShowToast* ShowToast::instance = nullptr;

void ShowToast::showToastMessage(const std::string& text) {
    if (!instance) return;
    Scene& scene = instance->scene();
    if (DeviceServices* device = scene.services().device)
        device->showToast(text, scene.clock().unscaledTimeAsDouble());
}

void ShowToast::awake() { instance = this; }

void ShowToast::onDestroy() {
    // A later awake() may have replaced this instance, whose pointer must survive.
    if (instance == this) instance = nullptr;
}

}  // namespace tb
