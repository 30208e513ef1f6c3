#pragma once
// A 3D rigid body: the object moves by physics. Colliders on the object and
// on its descendants (down to the next Rigidbody) form its shape.
//
// Every fixed step the world first moves the body to wherever its transform
// (or an ancestor's) was written since the last step, then steps, then writes
// the pose of every dynamic body back into its transform.
//
// Drag and angular drag damp the velocity each step by
// v *= max(0, 1 - drag * dt).
#include "engine/core/behaviour.h"
#include "engine/math/quat.h"
#include "engine/math/vec.h"

namespace tb {

namespace physics3d_detail {
struct BodyRecord;
struct WorldState;
}

enum class ForceMode {
    Force = 0,           // newtons, over this step
    Acceleration = 1,    // m/s², over this step, whatever the mass
    Impulse = 2,         // N·s: the velocity changes by J / mass at once
    VelocityChange = 3,  // m/s at once, whatever the mass
};

// Bit flags, combined with |.
enum class RigidbodyConstraints : int {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezePosition = 14,
    FreezeRotation = 112,
    FreezeAll = 126,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool hasConstraint(RigidbodyConstraints set, RigidbodyConstraints flag) {
    return (static_cast<int>(set) & static_cast<int>(flag)) == static_cast<int>(flag);
}

class Rigidbody final : public Behaviour {
public:
    float mass = 1.0f;            // kg; values below 1e-4 count as 1e-4
    float drag = 0.0f;            // per second
    float angularDrag = 0.05f;    // per second
    bool useGravity = true;
    bool isKinematic = false;     // moved only by its transform, movePosition and moveRotation
    RigidbodyConstraints constraints = RigidbodyConstraints::None;  // world axes
    Vec3 centerOfMass;            // in the object's rotated frame, from its origin
    float maxAngularVelocity = 7.0f;  // rad/s

    Rigidbody() = default;
    ~Rigidbody() override;
    static void reflect(Reflection<Rigidbody>& r);

    // World velocity (m/s) and angular velocity (rad/s).
    Vec3 velocity() const;
    void setVelocity(Vec3 v);
    Vec3 angularVelocity() const;
    void setAngularVelocity(Vec3 w);
    // Velocity of the body at a world point.
    Vec3 pointVelocity(Vec3 worldPoint) const;
    Vec3 worldCenterOfMass() const;

    // Force and Acceleration act over the next step only; Impulse and
    // VelocityChange change the velocity at once. Ignored on kinematic bodies.
    void addForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void addRelativeForce(Vec3 localForce, ForceMode mode = ForceMode::Force);
    void addTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
    void addRelativeTorque(Vec3 localTorque, ForceMode mode = ForceMode::Force);
    void addForceAtPosition(Vec3 force, Vec3 worldPosition, ForceMode mode = ForceMode::Force);
    // A push away from `position`, falling off linearly to nothing at
    // `radius` (radius 0: no falloff). The direction is taken from a point
    // `upwardsModifier` below the position, which lifts what it throws.
    void addExplosionForce(float force, Vec3 position, float radius, float upwardsModifier = 0.0f,
                           ForceMode mode = ForceMode::Force);

    // Kinematic bodies move there during the next step, pushing what they
    // meet; other bodies are placed there at once.
    void movePosition(Vec3 position);
    void moveRotation(Quat rotation);

    // A body that rested long enough sleeps, with exactly zero velocity,
    // until something touches it, a force or velocity is given, or its
    // transform is written.
    bool isSleeping() const;
    void wakeUp();
    void sleep();

    void onEnable() override;
    void onDisable() override;

private:
    friend struct physics3d_detail::BodyRecord;
    friend struct physics3d_detail::WorldState;

    physics3d_detail::BodyRecord* record_ = nullptr;
    // Velocities kept while the body is not in a world.
    Vec3 velocity_;
    Vec3 angularVelocity_;
    bool sleeping_ = false;
};

}  // namespace tb
