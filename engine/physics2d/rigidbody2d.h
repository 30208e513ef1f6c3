#pragma once
// A 2D rigid body. The body lives in the XY plane at its object's world
// position, turned by the Z Euler angle of its object's rotation. Writing the
// transform (or moving an ancestor) moves the body before the next physics
// step; after each step a moving body writes its x, y and Z rotation back
// (z and the X and Y rotations stay as they were).
//
// Fields are read at every step, so they can be set at any time. Forces,
// impulses and moves act in the next physics step.
#include <optional>

#include "engine/core/behaviour.h"
#include "engine/core/component_set.h"
#include "engine/math/quat.h"
#include "engine/math/vec.h"

class b2Body;

namespace tb {

class PhysicsWorld2D;
class SceneObject;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
// Force: newtons, spread over the step. Impulse: newton seconds, at once.
enum class ForceMode2D { Force, Impulse };

class Rigidbody2D : public Behaviour {
public:
    static void reflect(Reflection<Rigidbody2D>& r);

    RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
    float mass = 1.0f;          // kilograms, spread over the colliders' area
    float gravityScale = 1.0f;
    // Per-second damping: each step velocity *= max(0, 1 - drag * step).
    float drag = 0.0f;
    float angularDrag = 0.05f;
    // Constraints.
    bool freezePositionX = false;
    bool freezePositionY = false;
    bool freezeRotation = false;
    // Off: the body and its colliders leave the simulation and the queries.
    bool simulated = true;

    // Linear velocity in units per second.
    Vec2 velocity() const;
    void setVelocity(Vec2 velocity);
    // Degrees per second, counter-clockwise positive.
    float angularVelocity() const;
    void setAngularVelocity(float degreesPerSecond);
    // Where the body is now (world units) and its rotation in degrees.
    Vec2 position() const;
    float rotation() const;
    // Centre of mass relative to the body's position, in the body's frame,
    // and in the world.
    Vec2 centerOfMass() const;
    Vec2 worldCenterOfMass() const;

    void addForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
    void addForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode2D mode = ForceMode2D::Force);
    // Newton metres (Force) or newton metre seconds (Impulse).
    void addTorque(float torque, ForceMode2D mode = ForceMode2D::Force);
    // Moves the body to `position` (rotation to `degrees`) during the next
    // step, pushing what is in the way; meant for kinematic bodies.
    void movePosition(Vec2 position);
    void moveRotation(float degrees);

    bool isSleeping() const;
    void wakeUp();

    void onEnable() override;
    void onDisable() override;

private:
    friend class PhysicsWorld2D;
    friend Rigidbody2D* nearestBody(const SceneObject& object);

    PhysicsWorld2D* world_ = nullptr;
    b2Body* body_ = nullptr;
    // The transform pose last read or written, to notice writes by others.
    Vec3 syncedPosition_;
    Quat syncedRotation_;
    float writtenAngle_ = 0.0f;  // Box2D angle (radians) behind syncedRotation_
    // Read from its object at the start of each sync, for the colliders there.
    Vec3 objectScale_;
    ComponentSet objectComponents_;
    float appliedMass_ = -1.0f;
    bool massDirty_ = true;
    // Waiting for the next step.
    Vec2 force_;
    Vec2 impulse_;
    float torque_ = 0.0f;
    float angularImpulse_ = 0.0f;
    std::optional<Vec2> moveTarget_;
    std::optional<float> rotationTarget_;
    Vec2 velocityBeforeMove_;
    Vec2 stepStart_;  // position before the step, for the frozen axes
    float angularVelocityBeforeMove_ = 0.0f;
    // Set while the body has no Box2D body yet (object inactive).
    Vec2 velocity_;
    float angularVelocity_ = 0.0f;
};

}  // namespace tb
