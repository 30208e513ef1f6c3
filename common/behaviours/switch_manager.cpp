/*
 * Toggles two independent switches whose only state is whether their "on" look is active. Each
 * press reads that state once, before changing anything, and derives all the other objects from
 * it. A missing "on" look reads as off, so every press then switches on.
 */
#include "common/behaviours/switch_manager.h"

#include "engine/core/scene_object.h"

namespace tb {

void SwitchManager::reflect(Reflection<SwitchManager>& r) {
    r.field("Lightobject", &SwitchManager::Lightobject);
    r.field("Lightobject2", &SwitchManager::Lightobject2);
    r.field("whiteonbutton", &SwitchManager::whiteonbutton);
    r.field("whiteoffbutoff", &SwitchManager::whiteoffbutoff);
    r.field("switchsound", &SwitchManager::switchsound);
    r.field("buttonblckon", &SwitchManager::buttonblckon);
    r.field("buttonblckoff", &SwitchManager::buttonblckoff);
    r.field("offpanel", &SwitchManager::offpanel);
    r.method("Buttonwhiteclicked", &SwitchManager::Buttonwhiteclicked);
    r.method("buttonblack", &SwitchManager::buttonblack);
}

void SwitchManager::awake() { instance = this; }

void SwitchManager::onDestroy() {
    // If another instance has awoken since, the shared handle is left to that one.
    if (instance.get() == this) instance = nullptr;
}

void SwitchManager::Buttonwhiteclicked() {
    const SceneObject* on = whiteonbutton.get();
    // Parents count here: under a hidden parent the switch reads as off. buttonblack() looks at
    // the object's own flag alone.
    const bool wasOn = on && on->activeInHierarchy();
    setActive(whiteonbutton, !wasOn);
    setActive(whiteoffbutoff, wasOn);
    setActive(Lightobject, !wasOn);
    setActive(offpanel, wasOn);
    click();
}

void SwitchManager::buttonblack() {
    const SceneObject* on = buttonblckon.get();
    const bool wasOn = on && on->activeSelf();
    setActive(buttonblckon, !wasOn);
    setActive(buttonblckoff, wasOn);
    setActive(Lightobject2, !wasOn);
    click();
}

void SwitchManager::click() {
    if (AudioSource* sound = switchsound.get()) sound->play();
}

}  // namespace tb
