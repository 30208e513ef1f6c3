/*
 * Copies the shadow switch and the mip limit out of the scene's device services, raising a
 * negative limit to 0.
 */
#include "engine/render/render_quality.h"

#include "engine/core/scene.h"
#include "platform/device_services.h"

namespace tb {

RenderQuality qualityFromDevice(const Scene& scene) {
    RenderQuality q;
    if (const DeviceServices* device = scene.services().device) {
        q.shadows = device->shadows();
        q.mipmapLimit = device->mipmapLimit() > 0 ? device->mipmapLimit() : 0;
    }
    return q;
}

}  // namespace tb
