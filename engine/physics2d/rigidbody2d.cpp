/*
 * Connects a rigid body component to its Box2D body. Enabling registers it with the scene's
 * physics world and disabling removes it. Velocity and pose accessors go straight to the Box2D
 * body when there is one and otherwise use stored values or the transform. Forces and move targets
 * are not passed to Box2D here; they collect in fields for the world's next step. Vectors and
 * numbers that are not finite are ignored by the setters, since one NaN would spread through the
 * simulation.
 */
#include "engine/physics2d/rigidbody2d.h"

#include "engine/core/scene.h"
#include "engine/physics2d/physics_world2d.h"
#include "engine/physics2d/internal/world2d_internal.h"

namespace tb {

void Rigidbody2D::reflect(Reflection<Rigidbody2D>& r) {
    r.field("bodyType", &Rigidbody2D::bodyType);
    r.field("mass", &Rigidbody2D::mass);
    r.field("gravityScale", &Rigidbody2D::gravityScale);
    r.field("drag", &Rigidbody2D::drag);
    r.field("angularDrag", &Rigidbody2D::angularDrag);
    r.field("freezePositionX", &Rigidbody2D::freezePositionX);
    r.field("freezePositionY", &Rigidbody2D::freezePositionY);
    r.field("freezeRotation", &Rigidbody2D::freezeRotation);
    r.field("simulated", &Rigidbody2D::simulated);
    r.property<Rigidbody2D, Vec2>("velocity", &Rigidbody2D::velocity, &Rigidbody2D::setVelocity);
    r.property<Rigidbody2D, float>("angularVelocity", &Rigidbody2D::angularVelocity,
                                   &Rigidbody2D::setAngularVelocity);
    r.property<Rigidbody2D, Vec2>("position", &Rigidbody2D::position);
    r.property<Rigidbody2D, float>("rotation", &Rigidbody2D::rotation);
    r.method("isSleeping", &Rigidbody2D::isSleeping);
    r.method("wakeUp", &Rigidbody2D::wakeUp);
}

void Rigidbody2D::onEnable() { physics2d(scene()).addBody(*this); }

void Rigidbody2D::onDisable() {
    if (world_) world_->removeBody(*this);
}

Vec2 Rigidbody2D::velocity() const { return body_ ? fromB2(body_->GetLinearVelocity()) : velocity_; }

void Rigidbody2D::setVelocity(Vec2 v) {
    if (!isFinite(v)) return;
    if (body_)
        body_->SetLinearVelocity(toB2(v));
    else
        velocity_ = v;
}

float Rigidbody2D::angularVelocity() const {
    return body_ ? body_->GetAngularVelocity() * kRad2Deg : angularVelocity_;
}

void Rigidbody2D::setAngularVelocity(float degreesPerSecond) {
    if (!std::isfinite(degreesPerSecond)) return;
    if (body_)
        body_->SetAngularVelocity(degreesPerSecond * kDeg2Rad);
    else
        angularVelocity_ = degreesPerSecond;
}

// Does not sync: after a write to the transform this still gives the Box2D pose until the world
// next syncs.
Vec2 Rigidbody2D::position() const {
    if (body_) return fromB2(body_->GetPosition());
    const Vec3 p = transform().position();
    return {p.x, p.y};
}

float Rigidbody2D::rotation() const {
    return body_ ? body_->GetAngle() * kRad2Deg : zAngleDegrees(transform().rotation());
}

Vec2 Rigidbody2D::centerOfMass() const {
    if (!world_) return {};
    // Syncing first lets pending changes to fields or shapes count in the centre.
    world_->sync();
    return fromB2(body_->GetLocalCenter());
}

Vec2 Rigidbody2D::worldCenterOfMass() const {
    if (!world_) return position();
    world_->sync();
    return fromB2(body_->GetWorldCenter());
}

// Calls add up until the step: forces (1, 0) and (2, 0) leave (3, 0). Impulses are summed
// separately from forces.
void Rigidbody2D::addForce(Vec2 force, ForceMode2D mode) {
    if (!isFinite(force)) return;
    (mode == ForceMode2D::Force ? force_ : impulse_) += force;
}

void Rigidbody2D::addForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode2D mode) {
    if (!isFinite(force) || !isFinite(worldPoint)) return;
    const Vec2 center = body_ ? fromB2(body_->GetWorldCenter()) : position();
    // The lever arm runs from the centre of mass: a force (0, 2) applied one unit to its right
    // gives a torque of 2, counter-clockwise.
    const float torque = cross(worldPoint - center, force);
    addForce(force, mode);
    addTorque(torque, mode);
}

void Rigidbody2D::addTorque(float torque, ForceMode2D mode) {
    if (!std::isfinite(torque)) return;
    (mode == ForceMode2D::Force ? torque_ : angularImpulse_) += torque;
}

void Rigidbody2D::movePosition(Vec2 target) {
    // A later call replaces the earlier target instead of adding to it.
    if (isFinite(target)) moveTarget_ = target;
}

void Rigidbody2D::moveRotation(float degrees) {
    if (std::isfinite(degrees)) rotationTarget_ = degrees;
}

bool Rigidbody2D::isSleeping() const { return body_ && !body_->IsAwake(); }

void Rigidbody2D::wakeUp() {
    if (body_) body_->SetAwake(true);
}

}  // namespace tb
