/*
 * Moves one object along falling x, from the belt into the machine, as the player swipes.
 * `triggerstart`, raised by the clipping plane on contact, switches from belt speed to shredding
 * speed. At `finalvalue` the object destroys itself and asks the manager for the next one.
 */
#include "games/toys/shredder/move_object.h"

#include "engine/core/scene.h"
#include "games/toys/shredder/shredder_manager.h"

namespace tb {

void moveObject::reflect(Reflection<moveObject>& r) {
    using M = moveObject;
    r.field("startXposition", &M::startXposition);
    r.field("startCutPosition", &M::startCutPosition);
    r.field("finalvalue", &M::finalvalue);
    r.field("finalbeltpos", &M::finalbeltpos);
    r.field("finalbeltscale", &M::finalbeltscale);
    r.field("mycolor", &M::mycolor);
    r.field("currentXPosition", &M::currentXPosition);
    r.field("particlesofobject", &M::particlesofobject);
    r.field("touchStartPos", &M::touchStartPos);
    r.field("touchEndPos", &M::touchEndPos);
    r.field("minSwipeDistance", &M::minSwipeDistance);
}

void moveObject::start() {
    instance = this;
    ShredderManager* manager = ShredderManager::instance.get();
    // Drops contact left over from the previous object, which would make this one shred while
    // still on the belt.
    if (manager) manager->triggerstart = false;
    setActive(particlesofobject, false);
    if (SceneObject* belt = manager ? manager->finalbelt.get() : nullptr) {
        belt->transform().setPosition(finalbeltpos);
        belt->transform().setRotation({});
        belt->transform().setLocalScale(finalbeltscale);
    }
    const Vec3 p = transform().position();
    transform().setPosition({startXposition, p.y, p.z});
    currentXPosition = startXposition;
    setTint(0.0f);
}

void moveObject::update() {
    ShredderManager* manager = ShredderManager::instance.get();
    if (!manager || !manager->gamestart) return;

    const float x = transform().position().x;
    if (x <= finalvalue) {
        // The grinding sound belongs to the manager and would play on after this object is gone.
        showShredding(false);
        manager->triggerstart = false;
        manager->gamestart = false;
        scene().destroy(object());
        ++ShredderManager::generation_Number;
        manager->objectShredded();
        manager->instantiateother();
        // The object has been handed over for destruction, so nothing below may move it again.
        return;
    }
    // Going in makes x fall, so a rise means the object was drawn back and is on the belt again.
    if (x > currentXPosition) manager->triggerstart = false;
    currentXPosition = x;

    const SwipeStep step = swipe_.read(input());
    if (!step.touching) return;
    if (step.phase == TouchPhase::Began) touchStartPos = step.position;
    if (!step.moved()) return;
    touchEndPos = step.position;
    touchStartPos = step.start;
    if (step.travelled() < minSwipeDistance) return;
    const Vec2 d = step.direction();
    // The swipe must lead to the right and not downwards; any other direction pauses the
    // shredding.
    if (!(d.x > 0.0f && d.y >= 0.0f)) {
        showShredding(false);
        return;
    }
    const float dy = step.delta.y;
    if (manager->triggerstart) {
        showShredding(true);
        // With the default 0.25 the tint is 0 at x = 0.25 and 0.8 at x = 0.05, and it passes 1
        // once x is negative. `startCutPosition` must not be zero.
        setTint(1.0f - currentXPosition / startCutPosition);
        // The plane (the first child) stays at the machine's mouth while the object goes in.
        if (object().childCount() > 0) slideBy(object().child(0).transform(), {-kShredPerPixel, 0.0f, 0.0f}, dy);
        // Same step as the plane's, with the opposite sign, so the two cancel out for the child.
        // 100 pixels move the object 0.005 here, against 0.03 on the belt.
        slideBy(transform(), {kShredPerPixel, 0.0f, 0.0f}, dy);
    } else {
        showShredding(false);
        slideBy(transform(), {kBeltPerPixel, 0.0f, 0.0f}, dy);
    }
}

void moveObject::showShredding(bool on) {
    setActive(particlesofobject, on);
    if (ShredderManager* manager = ShredderManager::instance.get()) setActive(manager->shreddingSound, on);
}

void moveObject::setTint(float alpha) {
    ShredderManager* manager = ShredderManager::instance.get();
    if (!manager || !manager->shreddershade) return;
    manager->shreddershade->color = {mycolor.r, mycolor.g, mycolor.b, alpha};
}

}  // namespace tb
