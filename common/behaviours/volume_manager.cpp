/*
 * start() reads the scene's volume into v and update() writes it back every frame, so a press is
 * heard from the next update and changes made elsewhere are overwritten.
 */
#include "common/behaviours/volume_manager.h"

#include "engine/core/scene.h"

namespace tb {

void VolumeManager::reflect(Reflection<VolumeManager>& r) {
    r.field("v", &VolumeManager::v);
    r.method("btnSound", &VolumeManager::btnSound);
}

void VolumeManager::start() {
    v = scene().environment().volume;
    showMutedMark(v == 0.0f);
}

void VolumeManager::update() { scene().environment().volume = v; }

void VolumeManager::btnSound() {
    // Any other level counts as on: 0.4 is muted to 0 and comes back as 1.
    if (v != 0.0f) {
        v = 0.0f;
        showMutedMark(true);
    } else {
        v = 1.0f;
        showMutedMark(false);
    }
}

void VolumeManager::showMutedMark(bool muted) {
    if (object().childCount() > 0) object().child(0).setActive(muted);
}

}  // namespace tb
