/*
 * Keeps one object in play at the shredder: places a copy from a list of templates, resets the
 * flags and sounds for it, and counts and celebrates an object that has gone through. start places
 * the first one through instantiateother, and againstart reaches the same method after a pause.
 * generation_Number picks the template; being static it outlives the manager, while shreddedCount
 * begins at zero with a new one.
 */
#include "games/toys/shredder/shredder_manager.h"

#include <string>

#include "engine/anim/tween.h"
#include "engine/core/scene.h"

namespace tb {

void ShredderManager::reflect(Reflection<ShredderManager>& r) {
    using M = ShredderManager;
    r.field("triggerstart", &M::triggerstart);
    r.field("gamestart", &M::gamestart);
    r.property<M, Color>("shreddershade", [](const M& m) { return m.shreddershade ? m.shreddershade->color : Color::clear(); });
    r.field("finalbelt", &M::finalbelt);
    r.field("machineSound", &M::machineSound);
    r.field("shreddingSound", &M::shreddingSound);
    r.field("shreddingObjects", &M::shreddingObjects);
    r.field("instantiatedobject", &M::instantiatedobject);
    r.field("mainGameParent", &M::mainGameParent);
    // A static has no member pointer to hand to field, so a getter and setter reach it.
    r.property<M, int>("generation_Number", [](const M&) { return generation_Number; },
                       [](M&, int v) { generation_Number = v; });
    r.field("shreddedCount", &M::shreddedCount);
    r.method("instantiateother", &M::instantiateother);
    r.method("againstart", &M::againstart);
}

void ShredderManager::awake() { instance = this; }

void ShredderManager::start() {
    instance = this;
    instantiateother();
}

void ShredderManager::instantiateother() {
    triggerstart = false;
    gamestart = true;
    setActive(machineSound, true);
    setActive(shreddingSound, false);
    // Also a stored index out of range (a shorter list) starts over.
    if (generation_Number >= static_cast<int>(shreddingObjects.size()) || generation_Number < 0) generation_Number = 0;
    // With an empty list the index has just become 0, which is still not a valid entry, so leave
    // before indexing.
    if (shreddingObjects.empty()) return;
    SceneObject* parent = mainGameParent.get();
    SceneObject& placed = scene().spawn(shreddingObjects[static_cast<std::size_t>(generation_Number)],
                                        parent ? *parent : object());
    instantiatedobject = placed;
}

void ShredderManager::againstart() {
    triggerstart = false;
    gamestart = false;
    setActive(machineSound, true);
    setActive(shreddingSound, false);
    // gamestart stays false for this one second, until instantiateother sets it again.
    invoke("instantiateother", 1.0f);
}

void ShredderManager::objectShredded() {
    ++shreddedCount;
    if (Text* label = shreddedText.get()) {
        label->text = std::to_string(shreddedCount);
        tweenScale(label->transform(), {1, 1, 1}, 0.35f).from({1.4f, 1.4f, 1.0f}).ease(Ease::OutBack);
    }
    if (ParticleSystem* sparkle = doneSparkle.get()) sparkle->play();
    if (AudioSource* chime = doneSound.get()) chime->play();
}

}  // namespace tb
