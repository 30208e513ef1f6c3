/*
 * Connects the shared finger-drag template to the 2D physics world: the behaviour supplies the
 * camera, and the static functions do the world-specific steps that MultiDrag calls. addSpring()
 * runs once for each dragger at start, pick() and then connect() when a finger touches down,
 * configure() when the drag's routine begins, and disconnect() when it ends.
 */
#include "common/drag/multi_drag_rigidbody_2d.h"

#include "engine/core/handle_codec.h"
#include "engine/core/scene.h"
#include "engine/physics2d/joints2d.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/camera.h"

namespace tb {

void MultiDragRigidbody2D::reflect(Reflection<MultiDragRigidbody2D>& r) {
    reflectShared(r);
    r.field("cam", &MultiDragRigidbody2D::cam);
}

void MultiDragRigidbody2D::start() {
    cam = Camera::main(scene());
    // The base start makes the draggers and sizes the drag list; without it serves() would refuse
    // every finger.
    MultiDrag::start();
}

Camera* MultiDragRigidbody2D::dragCamera() const { return cam.get(); }

// ---- the 2D world's part of a drag ----

SpringJoint2D& SpringDrag2D::addSpring(SceneObject& dragger) {
    dragger.add<Rigidbody2D>().bodyType = RigidbodyType2D::Kinematic;
    SpringJoint2D& spring = dragger.add<SpringJoint2D>();
    spring.autoConfigureDistance = false;
    // connect() sets the anchor and configure() the length, so the joint must not work out its
    // own.
    spring.autoConfigureConnectedAnchor = false;
    disconnect(spring);
    return spring;
}

Rigidbody2D* SpringDrag2D::pick(Scene& scene, const Ray& ray, int layer, Vec3& point) {
    if (layer < 0 || layer > 31) return nullptr;  // names no layer
    // The check above keeps the shift within 32 bits; layer 3 gives the mask 8.
    const RaycastHit2D hit = Physics2D::getRayIntersection(scene, ray, Physics2D::kUnlimited, 1u << layer);
    Rigidbody2D* body = hit ? hit.rigidbody.get() : nullptr;
    // A first hit that is not dynamic ends the pick, even with a dynamic body behind it.
    if (!body || body->bodyType != RigidbodyType2D::Dynamic) return nullptr;
    point = {hit.point.x, hit.point.y, 0.0f};
    return body;
}

Vec3 SpringDrag2D::worldCenterOfMass(const Rigidbody2D& body) {
    const Vec2 c = body.worldCenterOfMass();
    return {c.x, c.y, body.transform().position().z};
}

void SpringDrag2D::connect(SpringJoint2D& spring, Rigidbody2D& body, Vec3 localAnchor) {
    spring.connectedBody = &body;
    spring.setEnabled(true);
    spring.connectedAnchor = {localAnchor.x, localAnchor.y};
}

// An idle spring is switched off: with no body it would tie the kinematic
// dragger to the world, which no solver can move.
void SpringDrag2D::disconnect(SpringJoint2D& spring) {
    spring.connectedBody = nullptr;
    spring.setEnabled(false);
}

void SpringDrag2D::configure(SpringJoint2D& spring, float restLength, float dampingRatio, float frequency) {
    spring.distance = restLength;
    spring.dampingRatio = dampingRatio;
    spring.frequency = frequency;
}

}  // namespace tb
