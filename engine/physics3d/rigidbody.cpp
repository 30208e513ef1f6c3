/*
 * Connects the Rigidbody component to the Bullet body in its BodyRecord. onEnable creates the
 * record, and onDisable or the destructor removes it. While record_ is null, velocities and the
 * sleep flag are kept in the component and forces are dropped; otherwise Bullet holds the live
 * values. Calls that change motion mostly go through ready() first, so that current settings are
 * applied, then skip kinematic bodies, write to Bullet and wake the body.
 */
#include "engine/physics3d/rigidbody.h"

#include <algorithm>

#include "engine/core/scene.h"
#include "engine/physics3d/internal/world_state.h"
#include "engine/physics3d/physics_world.h"

namespace tb {

using namespace physics3d_detail;

namespace {

// The record with the component's current settings handed to Bullet (a
// new mass included, so an impulse right after it divides by it), or
// nullptr while the body is not in a world.
BodyRecord* ready(Rigidbody& rb, BodyRecord* record) {
    if (!record) return nullptr;
    if (WorldState* s = findState(rb.scene())) {
        s->applySettings(*record);
        // Shapes and mass are rebuilt in a sync; a body whose mass or shapes
        // changed since the last one brings the world up to date now.
        if (record->compoundDirty) s->sync();
    }
    return record;
}

// Scales the whole vector, so the spin axis is kept: (0,6,8) has length 10, and a cap of 7 turns
// it into (0,4.2,5.6). A negative cap counts as 0, and the strict comparison means a zero vector
// is not divided by its length.
void capSpin(btRigidBody& body, float cap) {
    cap = std::max(0.0f, cap);
    const btVector3 w = body.getAngularVelocity();
    if (w.length2() > cap * cap) body.setAngularVelocity(w * (cap / w.length()));
}

// World inertia tensor, for torques given as angular accelerations.
btMatrix3x3 inertiaWorld(const btRigidBody& body) {
    // Bullet stores the inverse inertia, so each entry is flipped back, 0.5 becoming 2. An entry
    // of 0 means the axis cannot be turned and stays 0 instead of becoming infinite. Since
    // scaled() multiplies columns, the product is R * I * transpose(R).
    const btVector3 inv = body.getInvInertiaDiagLocal();
    auto undo = [](btScalar v) { return v != 0 ? 1 / v : btScalar(0); };
    const btMatrix3x3& r = body.getWorldTransform().getBasis();
    return r.scaled(btVector3(undo(inv.x()), undo(inv.y()), undo(inv.z()))) * r.transpose();
}

}  // namespace

// Covers destruction while a record is still attached. If the world went first, its destructor has
// already set record_ to null and nothing is done.
Rigidbody::~Rigidbody() {
    if (record_)
        if (WorldState* s = findState(scene())) s->removeBody(*this);
}

void Rigidbody::reflect(Reflection<Rigidbody>& r) {
    r.field("mass", &Rigidbody::mass);
    r.field("drag", &Rigidbody::drag);
    r.field("angularDrag", &Rigidbody::angularDrag);
    r.field("useGravity", &Rigidbody::useGravity);
    r.field("isKinematic", &Rigidbody::isKinematic);
    r.field("constraints", &Rigidbody::constraints);
    r.field("centerOfMass", &Rigidbody::centerOfMass);
    r.field("maxAngularVelocity", &Rigidbody::maxAngularVelocity);
    // Velocities are properties so that reads and writes pass through the accessors and reach the
    // live body. isSleeping has no setter and can only be read.
    r.property<Rigidbody, Vec3>("velocity", [](const Rigidbody& b) { return b.velocity(); },
                                [](Rigidbody& b, Vec3 v) { b.setVelocity(v); });
    r.property<Rigidbody, Vec3>("angularVelocity", [](const Rigidbody& b) { return b.angularVelocity(); },
                                [](Rigidbody& b, Vec3 v) { b.setAngularVelocity(v); });
    r.property<Rigidbody, bool>("isSleeping", [](const Rigidbody& b) { return b.isSleeping(); });
    r.method("wakeUp", &Rigidbody::wakeUp);
    r.method("sleep", &Rigidbody::sleep);
}

// Enabling may install the physics world through physics3d(), whereas removal uses findState and
// so does not create one just to leave it.
void Rigidbody::onEnable() { physics3d(scene()).state().addBody(*this); }

void Rigidbody::onDisable() {
    if (record_)
        if (WorldState* s = findState(scene())) s->removeBody(*this);
}

Vec3 Rigidbody::velocity() const { return record_ ? fromBt(record_->body->getLinearVelocity()) : velocity_; }

void Rigidbody::setVelocity(Vec3 v) {
    BodyRecord* b = ready(*this, record_);
    if (!b) {
        velocity_ = v;
        return;
    }
    if (b->kinematic) return;
    // The linear factor blanks out locked axes: a velocity of (3,2,1) with factor (0,1,1) becomes
    // (0,2,1).
    b->body->setLinearVelocity(toBt(v) * b->body->getLinearFactor());
    b->body->activate(true);
}

Vec3 Rigidbody::angularVelocity() const { return record_ ? fromBt(record_->body->getAngularVelocity()) : angularVelocity_; }

void Rigidbody::setAngularVelocity(Vec3 w) {
    BodyRecord* b = ready(*this, record_);
    if (!b) {
        // Clamped by the same limit that capSpin enforces on a live body, so the stored spin
        // follows the same rule.
        angularVelocity_ = clampLength(w, std::max(0.0f, maxAngularVelocity));
        return;
    }
    if (b->kinematic) return;
    b->body->setAngularVelocity(toBt(w) * b->body->getAngularFactor());
    capSpin(*b->body, maxAngularVelocity);
    b->body->activate(true);
}

Vec3 Rigidbody::worldCenterOfMass() const {
    if (record_) return fromBt(record_->body->getCenterOfMassPosition());
    // Only rotation and position are applied, so the object's scale does not move the centre of
    // mass.
    return transform().position() + transform().rotation() * centerOfMass;
}

Vec3 Rigidbody::pointVelocity(Vec3 worldPoint) const {
    const Vec3 offset = worldPoint - worldCenterOfMass();
    if (record_) return fromBt(record_->body->getVelocityInLocalPoint(toBt(offset)));
    // Adds the speed due to spin: velocity (1,0,0), spin (0,0,2) and offset (0,3,0) give (1,0,0) +
    // (-6,0,0) = (-5,0,0).
    return velocity_ + cross(angularVelocity_, offset);
}

void Rigidbody::addForce(Vec3 force, ForceMode mode) {
    BodyRecord* b = ready(*this, record_);
    // Without a record the force is lost, not stored for later as a velocity would be.
    if (!b || b->kinematic) return;
    btRigidBody& body = *b->body;
    switch (mode) {
        case ForceMode::Force: body.applyCentralForce(toBt(force)); break;
        // Bullet divides by mass, so multiplying first cancels it out: acceleration 3 on mass 2
        // becomes force 6 and yields 3 again. Central forces add up until the next step, while
        // impulses change the velocity at once.
        case ForceMode::Acceleration: body.applyCentralForce(toBt(force * b->mass)); break;
        case ForceMode::Impulse: body.applyCentralImpulse(toBt(force)); break;
        case ForceMode::VelocityChange: body.applyCentralImpulse(toBt(force * b->mass)); break;
    }
    body.activate(true);
}

void Rigidbody::addRelativeForce(Vec3 localForce, ForceMode mode) {
    // Only the direction is turned into world space; addForce then applies its own checks and mode
    // handling.
    addForce(record_ ? fromBt(record_->body->getWorldTransform().getBasis() * toBt(localForce)) : transform().rotation() * localForce,
             mode);
}

void Rigidbody::addTorque(Vec3 torque, ForceMode mode) {
    BodyRecord* b = ready(*this, record_);
    if (!b || b->kinematic) return;
    btRigidBody& body = *b->body;
    // Refreshes the world-space inverse inertia from the body's current rotation, since a torque
    // impulse applied right away would otherwise use the tensor of an older pose.
    body.updateInertiaTensor();
    switch (mode) {
        case ForceMode::Force: body.applyTorque(toBt(torque)); break;
        // Torque is inertia times angular acceleration, so with an inertia of 2 about the axis, 3
        // rad/s² needs a torque of 6.
        case ForceMode::Acceleration: body.applyTorque(inertiaWorld(body) * toBt(torque)); break;
        case ForceMode::Impulse: body.applyTorqueImpulse(toBt(torque)); break;
        case ForceMode::VelocityChange:
            // Written straight to the velocity, so inertia plays no part. The angular factor still
            // holds back locked axes.
            body.setAngularVelocity(body.getAngularVelocity() + toBt(torque) * body.getAngularFactor());
            break;
    }
    // Limits the modes that change spin at once. Force and Acceleration act during the step, and
    // WorldState::step caps their result afterwards.
    capSpin(body, maxAngularVelocity);
    body.activate(true);
}

void Rigidbody::addRelativeTorque(Vec3 localTorque, ForceMode mode) {
    addTorque(record_ ? fromBt(record_->body->getWorldTransform().getBasis() * toBt(localTorque))
                      : transform().rotation() * localTorque,
              mode);
}

void Rigidbody::addForceAtPosition(Vec3 force, Vec3 worldPosition, ForceMode mode) {
    BodyRecord* b = ready(*this, record_);
    if (!b || b->kinematic) return;
    btRigidBody& body = *b->body;
    body.updateInertiaTensor();
    // The lever arm is measured from the centre of mass: a force (0,0,10) at offset (1,0,0) also
    // gives the torque (0,-10,0).
    const btVector3 offset = toBt(worldPosition) - body.getCenterOfMassPosition();
    switch (mode) {
        case ForceMode::Force: body.applyForce(toBt(force), offset); break;
        // Scaling by mass makes the linear change independent of mass, but the spin still depends
        // on the inertia.
        case ForceMode::Acceleration: body.applyForce(toBt(force * b->mass), offset); break;
        case ForceMode::Impulse: body.applyImpulse(toBt(force), offset); break;
        case ForceMode::VelocityChange: body.applyImpulse(toBt(force * b->mass), offset); break;
    }
    capSpin(body, maxAngularVelocity);
    body.activate(true);
}

void Rigidbody::addExplosionForce(float force, Vec3 position, float radius, float upwardsModifier, ForceMode mode) {
    const Vec3 center = worldCenterOfMass();
    const float dist = distance(center, position);
    // The cutoff uses the real distance, not the lowered point. With force 100 and radius 10, a
    // centre 4 away gets 0.6 of it, or 60. A radius of 0 or less has neither cutoff nor falloff.
    if (radius > 0.0f && dist > radius) return;
    const float falloff = radius > 0.0f ? 1.0f - dist / radius : 1.0f;
    Vec3 direction = normalized(center - (position - Vec3::up() * upwardsModifier));
    // When the centre lies exactly on the lowered point there is no direction to push in, so the
    // body is thrown upwards.
    if (direction == Vec3{}) direction = Vec3::up();
    addForce(direction * (force * falloff), mode);
}

void Rigidbody::movePosition(Vec3 position) {
    BodyRecord* b = ready(*this, record_);
    if (b && b->kinematic) {
        // step() rotates centerOfMass by targetRotation even when only a position was requested,
        // so the current rotation is filled in unless moveRotation has already set one.
        if (!b->hasTargetRotation) b->targetRotation = fromBt(b->body->getWorldTransform().getRotation());
        b->hasTargetPosition = true;
        b->targetPosition = position;
        return;
    }
    // For other bodies, or without a record, only the transform is written; a live body follows at
    // the next sync.
    transform().setPosition(position);
}

void Rigidbody::moveRotation(Quat rotation) {
    BodyRecord* b = ready(*this, record_);
    if (b && b->kinematic) {
        if (!b->hasTargetPosition) b->targetPosition = transform().position();
        b->hasTargetRotation = true;
        b->targetRotation = normalized(rotation);
        return;
    }
    transform().setRotation(rotation);
}

bool Rigidbody::isSleeping() const {
    if (!record_) return sleeping_;
    // Kinematic bodies report awake, and so does a body that Bullet merely considers a candidate
    // for sleep.
    return record_->dynamic() && record_->body->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::wakeUp() {
    // The stored flag is cleared with or without a record, so an earlier sleep() on a disabled
    // body does not linger.
    sleeping_ = false;
    if (record_ && record_->dynamic()) record_->body->activate(true);
}

void Rigidbody::sleep() {
    BodyRecord* b = ready(*this, record_);
    if (!b) {
        sleeping_ = true;
        velocity_ = angularVelocity_ = Vec3{};
        return;
    }
    if (b->kinematic) return;
    b->body->setActivationState(ISLAND_SLEEPING);
    // Without zeroing, the body would pick up its old motion when something wakes it.
    b->body->setLinearVelocity(btVector3(0, 0, 0));
    b->body->setAngularVelocity(btVector3(0, 0, 0));
}

}  // namespace tb
