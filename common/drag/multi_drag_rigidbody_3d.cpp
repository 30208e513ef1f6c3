/*
 * Connects the shared finger-drag template to the 3D physics world and adds a sound at the start
 * of each drag. MultiDrag asks dragCamera() for the projection, calls pick() and connect() when a
 * finger lands, then dragBegan() and configure() from the drag's routine, and disconnect() on
 * release.
 */
#include "common/drag/multi_drag_rigidbody_3d.h"

#include "engine/audio/audio_source.h"
#include "engine/core/handle_codec.h"
#include "engine/core/late_binding.h"
#include "engine/core/scene.h"
#include "engine/physics3d/joints.h"
#include "engine/physics3d/physics.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/camera.h"

namespace tb {

namespace {
constexpr float kGrabRange = 20.0f;  // world units along the finger's ray
}

void MultiDragRigidbody3D::reflect(Reflection<MultiDragRigidbody3D>& r) {
    reflectShared(r);
    r.field("teleCamera", &MultiDragRigidbody3D::teleCamera);
}

// An empty handle gives nullptr, so new touches grab nothing and held draggers stay where they
// are.
Camera* MultiDragRigidbody3D::dragCamera() const { return teleCamera.get(); }

void MultiDragRigidbody3D::dragBegan() {
    // Looked up afresh for each drag, so no pointer to the controller is kept between drags.
    Component* coins = liveInstance(scene(), "CoinsController");
    if (!coins) return;
    if (auto* sound = reflectedField<Handle<AudioSource>>(*coins, "dragCoinSound"))
        if (AudioSource* source = sound->get()) source->play();
}

// ---- the 3D world's part of a drag ----

SpringJoint& SpringDrag3D::addSpring(SceneObject& dragger) {
    dragger.add<Rigidbody>().isKinematic = true;
    SpringJoint& spring = dragger.add<SpringJoint>();
    spring.autoConfigureConnectedAnchor = false;
    disconnect(spring);
    return spring;
}

Rigidbody* SpringDrag3D::pick(Scene& scene, const Ray& ray, int layerMask, Vec3& point) {
    RaycastHit hit;
    // The mask is used bit by bit: 1 is layer 0 alone, 5 is layers 0 and 2.
    if (!Physics::raycast(scene, ray, hit, kGrabRange, static_cast<unsigned>(layerMask))) return nullptr;
    // The nearest hit decides alone; a collider with no body, or a kinematic one, hides whatever
    // lies behind it.
    if (!hit.rigidbody || hit.rigidbody->isKinematic) return nullptr;
    point = hit.point;
    return hit.rigidbody;
}

Vec3 SpringDrag3D::worldCenterOfMass(const Rigidbody& body) { return body.worldCenterOfMass(); }

void SpringDrag3D::connect(SpringJoint& spring, Rigidbody& body, Vec3 localAnchor) {
    spring.connectedBody = &body;
    spring.setEnabled(true);
    spring.connectedAnchor = localAnchor;
}

// An idle spring is switched off: with no body it would tie the kinematic
// dragger to the world, which no solver can move.
void SpringDrag3D::disconnect(SpringJoint& spring) {
    spring.connectedBody = nullptr;
    spring.setEnabled(false);
}

void SpringDrag3D::configure(SpringJoint& spring, float restLength, float dampingRatio, float frequency) {
    // Equal limits leave no slack: with the default 0.2 the spring acts both below and above that
    // length.
    spring.minDistance = restLength;
    spring.maxDistance = restLength;
    spring.damper = dampingRatio;
    spring.spring = frequency;
}

}  // namespace tb
