/*
 * Publishes a touch component's settings, state and events to reflection, and adds a particle
 * effect to its taps. The gesture machine in GestureCore calls beforeTap, which borrows the
 * effect's template from another component found by name at run time.
 */
#include "games/toys/gestures/touchable_coins.h"

#include "engine/core/handle_codec.h"
#include "engine/core/late_binding.h"
#include "engine/core/scene.h"
#include "engine/core/template.h"
#include "engine/render/particle_system.h"

namespace tb {

void TouchableCoins::reflect(Reflection<TouchableCoins>& r) {
    reflectCommon(r);
    r.field("inputType", &TouchableCoins::inputType);
    r.field("inputSource", &TouchableCoins::inputSource);
    r.field("indexTouch", &TouchableCoins::indexTouch);
    r.field("raycastLength", &TouchableCoins::raycastLength);
    r.field("teleCamera", &TouchableCoins::teleCamera);
    r.field("inputPress", &TouchableCoins::inputPress);
    r.field("inputKeep", &TouchableCoins::inputKeep);
    r.field("inputRelease", &TouchableCoins::inputRelease);
    r.field("coordinate", &TouchableCoins::coordinate);
    r.field("trans", &TouchableCoins::trans);
    r.field("heldDown", &TouchableCoins::heldDown);
    r.field("hasDragged", &TouchableCoins::hasDragged);
    r.field("onPress", &TouchableCoins::onPress);
    r.field("onKeep", &TouchableCoins::onKeep);
    r.field("onRelease", &TouchableCoins::onRelease);
    r.field("onBeginDrag", &TouchableCoins::onBeginDrag);
    r.field("onDrag", &TouchableCoins::onDrag);
    r.field("onExit", &TouchableCoins::onExit);
    r.field("onEnter", &TouchableCoins::onEnter);
    r.field("onTap", &TouchableCoins::onTap);
    r.field("onDoubleTap", &TouchableCoins::onDoubleTap);
    r.field("onFirstEnter", &TouchableCoins::onFirstEnter);
    r.field("onSwipe", &TouchableCoins::onSwipe);
}

// Spawns on both taps of a double tap, since the hook precedes that test. Each early return skips
// just the effect; the tap goes on.
void TouchableCoins::beforeTap() {
    // Class and field are looked up by string, so this file needs no controller header, but the
    // compiler won't catch a rename of either.
    Component* controller = liveInstance(scene(), "CoinsController");
    if (!controller) return;
    const Template* confetti = reflectedField<Template>(*controller, "confetti");
    if (!confetti || !confetti->valid()) return;
    SceneObject& effect = scene().spawn(*confetti, transform().position());
    // An effect without a ParticleSystem on the spawned object still appears; it just isn't
    // started here.
    if (auto* particles = effect.get<ParticleSystem>()) particles->play();
}

}  // namespace tb
