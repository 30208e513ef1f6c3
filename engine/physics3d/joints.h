#pragma once
// Joints tie the Rigidbody on their object to a connected Rigidbody, or to a
// point in the world when there is none. A joint does nothing while its
// object has no enabled Rigidbody.
//
// anchor is in the object's local space; connectedAnchor in the connected
// body's local space, or in world space when there is no connected body.
// With autoConfigureConnectedAnchor the connected anchor is set, whenever
// the joint connects, to wherever the anchor is at that moment.
//
// A joint whose force exceeds breakForce (newtons) breaks: the world
// destroys the joint component.
#include <limits>

#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/json_codec.h"
#include "engine/math/vec.h"
#include "engine/physics3d/rigidbody.h"

namespace tb {

namespace physics3d_detail {
struct JointRecord;
struct WorldState;
}

class Joint : public Behaviour {
public:
    Handle<Rigidbody> connectedBody;
    Vec3 anchor;
    Vec3 connectedAnchor;
    bool autoConfigureConnectedAnchor = true;
    bool enableCollision = false;  // whether the two bodies still collide
    float breakForce = std::numeric_limits<float>::infinity();

    ~Joint() override;
    static void reflect(Reflection<Joint>& r);

    void onEnable() override;
    void onDisable() override;

protected:
    Joint() = default;

private:
    friend struct physics3d_detail::JointRecord;
    friend struct physics3d_detail::WorldState;
    physics3d_detail::JointRecord* record_ = nullptr;

    friend class HingeJoint;
};

// A spring between the anchors that acts only while their distance is
// outside [minDistance, maxDistance]: force = spring * (distance beyond the
// range) + damper * (speed at which the anchors separate), along the line
// between them.
class SpringJoint final : public Joint {
public:
    float spring = 10.0f;
    float damper = 0.2f;
    float minDistance = 0.0f;
    float maxDistance = 0.0f;

    static void reflect(Reflection<SpringJoint>& r);
    // The force of the last step, newtons (0 inside the range).
    float currentForce() const { return currentForce_; }

private:
    friend struct physics3d_detail::WorldState;
    float currentForce_ = 0.0f;
};

struct JointLimits {
    float min = 0.0f;  // degrees
    float max = 0.0f;
    bool operator==(const JointLimits&) const = default;
};

struct JointMotor {
    float targetVelocity = 0.0f;  // degrees per second
    float force = 0.0f;           // the most torque it may use, N·m
    bool operator==(const JointMotor&) const = default;
};

// Turns about `axis` (the object's local space) through the anchor.
class HingeJoint final : public Joint {
public:
    Vec3 axis{1.0f, 0.0f, 0.0f};
    bool useLimits = false;
    JointLimits limits;
    bool useMotor = false;
    JointMotor motor;

    static void reflect(Reflection<HingeJoint>& r);
    // Current angle in degrees from where the joint connected, and its rate
    // in degrees per second.
    float angle() const;
    float velocity() const;
};

// Holds the two bodies in the pose they had when the joint connected.
class FixedJoint final : public Joint {
public:
    static void reflect(Reflection<FixedJoint>& r);
};

template <>
struct JsonCodec<JointLimits> {
    static Json write(const JointLimits& l, const ReflectContext&) { return Json{{"min", l.min}, {"max", l.max}}; }
    static bool read(const Json& j, JointLimits& out, const ReflectContext& ctx) {
        if (!j.is_object()) return false;
        JointLimits l = out;
        if ((j.contains("min") && !JsonCodec<float>::read(j["min"], l.min, ctx)) ||
            (j.contains("max") && !JsonCodec<float>::read(j["max"], l.max, ctx)))
            return false;
        out = l;
        return true;
    }
};

template <>
struct JsonCodec<JointMotor> {
    static Json write(const JointMotor& m, const ReflectContext&) {
        return Json{{"targetVelocity", m.targetVelocity}, {"force", m.force}};
    }
    static bool read(const Json& j, JointMotor& out, const ReflectContext& ctx) {
        if (!j.is_object()) return false;
        JointMotor m = out;
        if ((j.contains("targetVelocity") && !JsonCodec<float>::read(j["targetVelocity"], m.targetVelocity, ctx)) ||
            (j.contains("force") && !JsonCodec<float>::read(j["force"], m.force, ctx)))
            return false;
        out = m;
        return true;
    }
};

}  // namespace tb
