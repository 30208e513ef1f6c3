/*
 * Turns the first touch into a position for the magnet, then lets the touch's phase decide the
 * sound and the buttons. A finger over a UI element is ignored, so pressing the pole button does
 * not drag the magnet there. The startmode setting, written by MagnetWorld, picks the loop.
 */
#include "games/toys/magnets/movemagnet.h"

#include <algorithm>

#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/ui/event_system.h"
#include "platform/settings_store.h"

namespace tb {

void movemagnet::update() {
    if (input().touchCount() == 0) return;
    if (eventSystem(scene()).raycast(input().mousePosition()) != nullptr) return;
    const Touch touch = input().getTouch(0);
    Transform* held = magnet.get();
    const Camera* view = myCamera.get();
    if (held && view) {
        // The depth of 0 does not matter: the camera looks straight down without perspective, and
        // y is replaced by the fixed height.
        Vec3 p = view->screenToWorldPoint({touch.position.x, touch.position.y, 0.0f});
        p.x = std::clamp(p.x, -kHalfWidth, kHalfWidth);
        p.y = kHeight;
        p.z = std::clamp(p.z, -kHalfLength, kHalfLength);
        held->setPosition(p);
    }
    if (touch.phase == TouchPhase::Moved) {
        showButtons(false);
        const SettingsStore* settings = scene().services().settings;
        const int startmode = settings ? settings->getInt("startmode") : 0;
        AudioSource* on = startmode == 0 ? nailrepulsion.get() : startmode == 1 ? nailattraction.get() : nullptr;
        AudioSource* off = startmode == 0 ? nailattraction.get() : startmode == 1 ? nailrepulsion.get() : nullptr;
        if (off) off->stop();
        // Moved arrives frame after frame, so a loop already playing is left alone instead of
        // starting over each time.
        if (on && !on->isPlaying()) on->play();
    } else {
        stopSounds();
    }
    if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) showButtons(true);
}

void movemagnet::showButtons(bool shown) {
    for (const Handle<SceneObject>& button : buttons) setActive(button, shown);
}

void movemagnet::stopSounds() {
    if (AudioSource* sound = nailattraction.get()) sound->stop();
    if (AudioSource* sound = nailrepulsion.get()) sound->stop();
}

}  // namespace tb
