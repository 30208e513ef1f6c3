/*
 * Registers joints with the physics world and reads hinge motion back from Bullet. Enabling a
 * joint hands it to the world state, and disabling or destroying it removes it while record_ is
 * set. The hinge readings go through that record to the live constraint, so they give zero when no
 * hinge constraint exists.
 */
#include "engine/physics3d/joints.h"

#include "engine/core/handle_codec.h"
#include "engine/core/scene.h"
#include "engine/math/mathf.h"
#include "engine/physics3d/internal/world_state.h"
#include "engine/physics3d/physics_world.h"

namespace tb {

using namespace physics3d_detail;

Joint::~Joint() {
    if (record_)
        if (WorldState* s = findState(scene())) s->removeJoint(*this);
}

void Joint::reflect(Reflection<Joint>& r) {
    r.field("connectedBody", &Joint::connectedBody);
    r.field("anchor", &Joint::anchor);
    r.field("connectedAnchor", &Joint::connectedAnchor);
    r.field("autoConfigureConnectedAnchor", &Joint::autoConfigureConnectedAnchor);
    r.field("enableCollision", &Joint::enableCollision);
    r.field("breakForce", &Joint::breakForce);
}

void Joint::onEnable() { physics3d(scene()).state().addJoint(*this); }

void Joint::onDisable() {
    if (record_)
        if (WorldState* s = findState(scene())) s->removeJoint(*this);
}

void SpringJoint::reflect(Reflection<SpringJoint>& r) {
    Joint::reflect(r);
    r.field("spring", &SpringJoint::spring);
    r.field("damper", &SpringJoint::damper);
    r.field("minDistance", &SpringJoint::minDistance);
    r.field("maxDistance", &SpringJoint::maxDistance);
    r.property<SpringJoint, float>("currentForce", [](const SpringJoint& j) { return j.currentForce(); });
}

void HingeJoint::reflect(Reflection<HingeJoint>& r) {
    Joint::reflect(r);
    r.field("axis", &HingeJoint::axis);
    r.field("useLimits", &HingeJoint::useLimits);
    r.field("limits", &HingeJoint::limits);
    r.field("useMotor", &HingeJoint::useMotor);
    r.field("motor", &HingeJoint::motor);
    r.property<HingeJoint, float>("angle", [](const HingeJoint& j) { return j.angle(); });
    r.property<HingeJoint, float>("velocity", [](const HingeJoint& j) { return j.velocity(); });
}

namespace {

// Null without a record, before a constraint is built, or when the constraint is of another type.
btHingeConstraint* hingeOf(const JointRecord* r) {
    return r ? dynamic_cast<btHingeConstraint*>(r->constraint.get()) : nullptr;
}
}  // namespace

float HingeJoint::angle() const {
    btHingeConstraint* h = hingeOf(record_);
    return h ? h->getHingeAngle() * kRad2Deg : 0.0f;
}

float HingeJoint::velocity() const {
    btHingeConstraint* h = hingeOf(record_);
    if (!h) return 0.0f;
    const btRigidBody& a = h->getRigidBodyA();
    const btRigidBody& b = h->getRigidBodyB();
    // Bullet's hinge turns about the Z axis of its frames, hence column 2; the basis of body A
    // takes that axis from A's local space into the world.
    const btVector3 axisWorld = a.getWorldTransform().getBasis() * h->getAFrame().getBasis().getColumn(2);
    // Only the relative spin along the axis counts. If A spins at 2 rad/s and B at 0.5 about it,
    // the result is 1.5 rad/s, about 86 degrees per second.
    return (a.getAngularVelocity() - b.getAngularVelocity()).dot(axisWorld) * kRad2Deg;
}

void FixedJoint::reflect(Reflection<FixedJoint>& r) { Joint::reflect(r); }

}  // namespace tb
