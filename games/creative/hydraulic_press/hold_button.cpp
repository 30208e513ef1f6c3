/*
 * Turns finger events into one onPress and one onRelease per hold: repeated calls are ignored, and
 * a lift counts only when its pointer id matches finger_.
 */
#include "games/creative/hydraulic_press/hold_button.h"

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"

namespace tb {

void HoldButton::press() {
    if (held) return;
    held = true;
    show(true);
    onPress.invoke(&scene());
}

void HoldButton::release() {
    if (!held) return;
    // Cleared before the listeners run, so a listener that calls release() again returns at once.
    held = false;
    finger_ = -1;
    show(false);
    onRelease.invoke(&scene());
}

void HoldButton::onPointerPress(const PointerEventData& event) {
    if (held) return;  // a second finger on a held button changes nothing
    finger_ = event.pointerId;
    press();
}

void HoldButton::onPointerRelease(const PointerEventData& event) {
    if (event.pointerId == finger_) release();
}

// Ends a hold that is still open, so listeners are not left waiting for a release.
void HoldButton::onDisable() { release(); }

void HoldButton::show(bool down) {
    if (Image* image = face.get()) {
        image->sprite.reset();
        image->spriteAsset = down ? downPicture : upPicture;
    }
    const float scale = down ? 0.95f : 1.0f;
    transform().setLocalScale({scale, scale, 1.0f});
}

}  // namespace tb
