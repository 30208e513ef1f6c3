#include "common/drag/multi_drag.h"

#include <string>

#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/physics2d/joints2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/physics3d/joints.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/camera.h"

namespace tb {

template <class World>
void MultiDrag<World>::reflectShared(TypeReflector& r) {
    r.field("maxTouch", &MultiDrag::maxTouch);
    r.field("layerMask", &MultiDrag::layerMask);
    r.field("distance", &MultiDrag::distance);
    r.field("dampingRatio", &MultiDrag::dampingRatio);
    r.field("frequency", &MultiDrag::frequency);
    r.field("linearDrag", &MultiDrag::linearDrag);
    r.field("angularDrag", &MultiDrag::angularDrag);
    r.field("centerOfMass", &MultiDrag::centerOfMass);
    r.field("springJoints", &MultiDrag::springJoints);
}

template <class World>
void MultiDrag<World>::start() {
    springJoints.clear();
    for (int k = 0; k < maxTouch; ++k) {
        SceneObject& dragger = object().addChild("Dragger" + std::to_string(k + 1));
        springJoints.emplace_back(World::addSpring(dragger));
    }
    drags_.assign(springJoints.size(), Drag{});
}

template <class World>
bool MultiDrag<World>::serves(int finger) const {
    return finger >= 0 && finger < maxTouch && static_cast<std::size_t>(finger) < drags_.size();
}

template <class World>
void MultiDrag<World>::fixedUpdate() {
    // A spring whose body is gone would tie the dragger to the world; it is
    // let go before the physics steps.
    for (std::size_t k = 0; k < drags_.size(); ++k)
        if (drags_[k].active && !drags_[k].body) endDrag(static_cast<int>(k));
}

template <class World>
void MultiDrag<World>::update() {
    if (input().touchCount() == 0) return;
    Camera* camera = dragCamera();
    for (const Touch& touch : input().touches()) {
        if (touch.phase != TouchPhase::Began || !serves(touch.fingerId)) continue;
        // A finger beginning under this id means the one that held it has
        // lifted: its drag ends here, before the id can grab again.
        endDrag(touch.fingerId);
        if (camera) grab(touch.fingerId, camera->screenPointToRay(touch.position), *camera);
    }
}

template <class World>
void MultiDrag<World>::grab(int finger, const Ray& ray, Camera& camera) {
    Spring* spring = springJoints[static_cast<std::size_t>(finger)].get();
    if (!spring) return;
    Vec3 point;
    Body* body = World::pick(scene(), ray, layerMask, point);
    if (!body) return;
    spring->transform().setPosition(point);
    // Anchors live in the body's frame, so the touched point is taken there too.
    const Vec3 pull = centerOfMass ? World::worldCenterOfMass(*body) : point;
    World::connect(*spring, *body, body->transform().inverseTransformPoint(pull));
    Drag& drag = drags_[static_cast<std::size_t>(finger)];
    drag.active = true;
    drag.body = body;
    drag.grabDistance = length(camera.transform().position() - body->transform().position());
    drag.routine = startRoutine(follow(finger));
}

template <class World>
Routine MultiDrag<World>::follow(int finger) {
    Drag& drag = drags_[static_cast<std::size_t>(finger)];
    const Handle<Spring> spring = springJoints[static_cast<std::size_t>(finger)];
    dragBegan();
    if (Body* body = drag.body.get(); body && spring) {
        drag.heldDrag = body->drag;
        drag.heldAngularDrag = body->angularDrag;
        World::configure(*spring, distance, dampingRatio, frequency);
        body->drag = linearDrag;
        body->angularDrag = angularDrag;
    }
    for (;;) {
        if (!drag.body || !spring) {
            // The body (or the dragger) was destroyed while held: nothing to give back.
            drag.body.reset();
            release(finger);
            co_return;
        }
        const Touch* touch = input().findTouch(finger);
        if (!touch) {
            release(finger);
            co_return;
        }
        if (Camera* camera = dragCamera())
            spring->transform().setPosition(camera->screenPointToRay(touch->position).pointAt(drag.grabDistance));
        co_await nextFrame();
    }
}

template <class World>
void MultiDrag<World>::endDrag(int finger) {
    Drag& drag = drags_[static_cast<std::size_t>(finger)];
    if (!drag.active) return;
    stopRoutine(drag.routine);
    release(finger);
}

template <class World>
void MultiDrag<World>::release(int finger) {
    Drag& drag = drags_[static_cast<std::size_t>(finger)];
    if (Body* body = drag.body.get()) {
        body->drag = drag.heldDrag;
        body->angularDrag = drag.heldAngularDrag;
    }
    if (Spring* spring = springJoints[static_cast<std::size_t>(finger)].get()) World::disconnect(*spring);
    drag = Drag{};
}

template <class World>
void MultiDrag<World>::onDisable() {
    // Routines would stop with a deactivated object and leave bodies with
    // their held drag values; end every drag properly instead.
    for (std::size_t k = 0; k < drags_.size(); ++k) endDrag(static_cast<int>(k));
}

template class MultiDrag<SpringDrag2D>;
template class MultiDrag<SpringDrag3D>;

}  // namespace tb
