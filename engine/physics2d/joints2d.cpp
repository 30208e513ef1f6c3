/*
 * Turns joint components into Box2D joints. Enabling a joint registers it with the physics world;
 * its create then fills a Box2D definition from the fields and the bodies in Build, and its
 * appendKey lists the field values that describe the built joint. Anchored joints share
 * placeAnchors, which sets the bodies and anchors before the type adds its own settings. Fields
 * hold angles in degrees, Box2D in radians, so values are converted both ways.
 */
#include "engine/physics2d/joints2d.h"

#include <algorithm>

#include "engine/core/scene.h"
#include "engine/physics2d/physics_world2d.h"
#include "engine/physics2d/internal/world2d_internal.h"

namespace tb {
namespace {

Vec2 xy(Vec3 v) { return {v.x, v.y}; }

// Negative, infinite and NaN values all become 0. The finite test is needed because std::max(v,
// 0.0f) would return a NaN unchanged.
float nonNegative(float v) { return std::isfinite(v) ? std::max(v, 0.0f) : 0.0f; }

}  // namespace

// ---- Joint2D --------------------------------------------------------------------

void Joint2D::reflect(Reflection<Joint2D>& r) {
    r.field("connectedBody", &Joint2D::connectedBody);
    r.field("enableCollision", &Joint2D::enableCollision);
}

void Joint2D::onEnable() { physics2d(scene()).addJoint(*this); }

void Joint2D::onDisable() {
    // A joint that is in no world has nothing to remove.
    if (world_) world_->removeJoint(*this);
}

Rigidbody2D* Joint2D::attachedRigidbody() const { return object().get<Rigidbody2D>(); }

Vec2 Joint2D::ownAnchorWorld(Vec2 anchor) const { return xy(transform().transformPoint(toVec3(anchor))); }

Vec2 Joint2D::otherAnchorWorld(const Build& build, Vec2 connectedAnchor) {
    // Without another transform the connected anchor is already a world point and passes through
    // unchanged; otherAnchorLocal is the inverse and follows the same rule.
    return build.otherTransform ? xy(build.otherTransform->transformPoint(toVec3(connectedAnchor))) : connectedAnchor;
}

Vec2 Joint2D::otherAnchorLocal(const Build& build, Vec2 world) {
    return build.otherTransform ? xy(build.otherTransform->inverseTransformPoint(toVec3(world))) : world;
}

// ---- AnchoredJoint2D ----------------------------------------------------------------

void AnchoredJoint2D::reflect(Reflection<AnchoredJoint2D>& r) {
    Joint2D::reflect(r);
    r.field("anchor", &AnchoredJoint2D::anchor);
    r.field("connectedAnchor", &AnchoredJoint2D::connectedAnchor);
    r.field("autoConfigureConnectedAnchor", &AnchoredJoint2D::autoConfigureConnectedAnchor);
}

template <class Def>
AnchoredJoint2D::Anchors AnchoredJoint2D::placeAnchors(const Build& build, Def& def) {
    const Vec2 a = ownAnchorWorld(anchor);
    // Puts the connected anchor where the own anchor is now, so the joint starts without a gap.
    // This writes a field that appendAnchorKey reads, so a key taken before create can differ from
    // one taken after.
    if (autoConfigureConnectedAnchor) connectedAnchor = otherAnchorLocal(build, a);
    const Vec2 c = otherAnchorWorld(build, connectedAnchor);
    // The other body is A and the own one B, so Box2D's joint angle and speed describe the own
    // body relative to the other.
    def.bodyA = build.other;
    def.bodyB = build.own;
    // Anchors go through world space because the fields are in the objects' local space, scale
    // included, while Box2D bodies have no scale.
    def.localAnchorA = build.other->GetLocalPoint(toB2(c));
    def.localAnchorB = build.own->GetLocalPoint(toB2(a));
    def.collideConnected = enableCollision;
    return {a, c};
}

void AnchoredJoint2D::appendAnchorKey(std::vector<float>& key) const {
    // The key holds only floats, so flags are stored as 1 or 0.
    key.insert(key.end(), {anchor.x, anchor.y, connectedAnchor.x, connectedAnchor.y,
                           autoConfigureConnectedAnchor ? 1.0f : 0.0f});
}

// ---- SpringJoint2D ----------------------------------------------------------------

void SpringJoint2D::reflect(Reflection<SpringJoint2D>& r) {
    AnchoredJoint2D::reflect(r);
    r.field("distance", &SpringJoint2D::distance);
    r.field("autoConfigureDistance", &SpringJoint2D::autoConfigureDistance);
    r.field("dampingRatio", &SpringJoint2D::dampingRatio);
    r.field("frequency", &SpringJoint2D::frequency);
}

b2Joint* SpringJoint2D::create(const Build& build) {
    b2DistanceJointDef def;
    const Anchors at = placeAnchors(build, def);
    // Takes the present gap as the rest length: anchors at (0, 0) and (3, 4) give 5. The field
    // itself is overwritten, and it is part of the key.
    if (autoConfigureDistance) distance = tb::distance(at.own, at.other);
    // The floor keeps the length above zero, which a distance joint needs to have a direction.
    def.length = std::max(nonNegative(distance), b2_linearSlop);
    // A positive, finite frequency makes a spring whose length may vary freely around the rest
    // length. Any other value makes a rigid rod, with the minimum and maximum both equal to that
    // length.
    if (frequency > 0.0f && std::isfinite(frequency)) {
        b2LinearStiffness(def.stiffness, def.damping, frequency, nonNegative(dampingRatio), build.other, build.own);
        def.minLength = 0.0f;
        def.maxLength = FLT_MAX;
    } else {
        def.minLength = def.maxLength = def.length;
    }
    return build.world->CreateJoint(&def);
}

void SpringJoint2D::appendKey(std::vector<float>& key) const {
    appendAnchorKey(key);
    key.insert(key.end(), {distance, autoConfigureDistance ? 1.0f : 0.0f, dampingRatio, frequency});
}

// ---- HingeJoint2D ------------------------------------------------------------------

void HingeJoint2D::reflect(Reflection<HingeJoint2D>& r) {
    AnchoredJoint2D::reflect(r);
    r.field("useLimits", &HingeJoint2D::useLimits);
    r.field("lowerAngle", &HingeJoint2D::lowerAngle);
    r.field("upperAngle", &HingeJoint2D::upperAngle);
    r.field("useMotor", &HingeJoint2D::useMotor);
    r.field("motorSpeed", &HingeJoint2D::motorSpeed);
    r.field("maxMotorTorque", &HingeJoint2D::maxMotorTorque);
    r.property<HingeJoint2D, float>("jointAngle", &HingeJoint2D::jointAngle);
    r.property<HingeJoint2D, float>("jointSpeed", &HingeJoint2D::jointSpeed);
}

b2Joint* HingeJoint2D::create(const Build& build) {
    b2RevoluteJointDef def;
    placeAnchors(build, def);
    // The pose at creation becomes angle zero, and limits count from it. With own at 30 degrees
    // and other at 10 the reference is 20; once own turns to 50, the joint angle reads 20.
    def.referenceAngle = build.own->GetAngle() - build.other->GetAngle();
    def.enableLimit = useLimits;
    // The limits may be given in either order: 45 and -45 still make the range -45 to 45, as Box2D
    // needs lower not above upper.
    def.lowerAngle = std::min(lowerAngle, upperAngle) * kDeg2Rad;
    def.upperAngle = std::max(lowerAngle, upperAngle) * kDeg2Rad;
    def.enableMotor = useMotor;
    def.motorSpeed = std::isfinite(motorSpeed) ? motorSpeed * kDeg2Rad : 0.0f;
    def.maxMotorTorque = nonNegative(maxMotorTorque);
    return build.world->CreateJoint(&def);
}

void HingeJoint2D::appendKey(std::vector<float>& key) const {
    appendAnchorKey(key);
    key.insert(key.end(), {useLimits ? 1.0f : 0.0f, lowerAngle, upperAngle, useMotor ? 1.0f : 0.0f, motorSpeed,
                           maxMotorTorque});
}

float HingeJoint2D::jointAngle() const {
    const auto* j = static_cast<const b2RevoluteJoint*>(joint());
    // Reads 0 while there is no Box2D joint, the same as a hinge at its reference pose.
    return j ? j->GetJointAngle() * kRad2Deg : 0.0f;
}

float HingeJoint2D::jointSpeed() const {
    const auto* j = static_cast<const b2RevoluteJoint*>(joint());
    return j ? j->GetJointSpeed() * kRad2Deg : 0.0f;
}

// ---- FixedJoint2D --------------------------------------------------------------------

void FixedJoint2D::reflect(Reflection<FixedJoint2D>& r) {
    AnchoredJoint2D::reflect(r);
    r.field("dampingRatio", &FixedJoint2D::dampingRatio);
    r.field("frequency", &FixedJoint2D::frequency);
}

b2Joint* FixedJoint2D::create(const Build& build) {
    b2WeldJointDef def;
    placeAnchors(build, def);
    // Holds the relative angle the bodies have at creation instead of turning them to match.
    def.referenceAngle = build.own->GetAngle() - build.other->GetAngle();
    // Only the angle can be springy. Without a usable frequency the stiffness stays 0, which a
    // weld joint treats as fully rigid.
    if (frequency > 0.0f && std::isfinite(frequency))
        b2AngularStiffness(def.stiffness, def.damping, frequency, nonNegative(dampingRatio), build.other, build.own);
    return build.world->CreateJoint(&def);
}

void FixedJoint2D::appendKey(std::vector<float>& key) const {
    appendAnchorKey(key);
    key.insert(key.end(), {dampingRatio, frequency});
}

// ---- TargetJoint2D -----------------------------------------------------------------------

void TargetJoint2D::reflect(Reflection<TargetJoint2D>& r) {
    Joint2D::reflect(r);
    r.field("anchor", &TargetJoint2D::anchor);
    r.field("target", &TargetJoint2D::target);
    r.field("autoConfigureTarget", &TargetJoint2D::autoConfigureTarget);
    r.field("maxForce", &TargetJoint2D::maxForce);
    r.field("dampingRatio", &TargetJoint2D::dampingRatio);
    r.field("frequency", &TargetJoint2D::frequency);
}

b2Joint* TargetJoint2D::create(const Build& build) {
    const Vec2 a = ownAnchorWorld(anchor);
    // Starts the target at the anchor's present place, so the joint does not pull until the target
    // or the body moves.
    if (autoConfigureTarget) target = a;
    b2MouseJointDef def;
    def.bodyA = build.ground;
    def.bodyB = build.own;
    // Box2D derives the grabbed point from this first target, so it must be the anchor and not the
    // wanted target. updateLive sets the real target afterwards.
    def.target = toB2(a);  // fixes the anchor on the body
    def.maxForce = nonNegative(maxForce);
    b2LinearStiffness(def.stiffness, def.damping, nonNegative(frequency), nonNegative(dampingRatio), build.ground,
                      build.own);
    return build.world->CreateJoint(&def);
}

void TargetJoint2D::appendKey(std::vector<float>& key) const {
    // The target is left out of the key because updateLive applies it to the existing joint, so
    // moving it calls for no rebuild.
    key.insert(key.end(), {anchor.x, anchor.y, autoConfigureTarget ? 1.0f : 0.0f, maxForce, dampingRatio, frequency});
}

void TargetJoint2D::updateLive(b2Joint& joint) {
    auto& mouse = static_cast<b2MouseJoint&>(joint);
    // A target that is not finite is ignored, and the joint keeps pulling towards the last good
    // one.
    if (isFinite(target) && fromB2(mouse.GetTarget()) != target) mouse.SetTarget(toB2(target));
}

}  // namespace tb
