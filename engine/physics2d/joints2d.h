#pragma once
// 2D joints. A joint sits on an object with a Rigidbody2D and ties that body
// to `connectedBody`, or to a fixed point of the world when there is none (or
// the connected body was destroyed). Anchors are in the local coordinates of
// the object they belong to; a world anchor is a world point. Fields are read
// at every physics step; a change rebuilds the joint.
#include <cstdint>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/handle_codec.h"
#include "engine/core/transform.h"
#include "engine/math/vec.h"
#include "engine/physics2d/rigidbody2d.h"

class b2Body;
class b2Joint;
class b2World;

namespace tb {

class PhysicsWorld2D;

class Joint2D : public Behaviour {
public:
    static void reflect(Reflection<Joint2D>& r);

    Handle<Rigidbody2D> connectedBody;
    bool enableCollision = false;  // whether the two bodies still collide

    // This object's body (nullptr when it has none: the joint does nothing).
    Rigidbody2D* attachedRigidbody() const;

    void onEnable() override;
    void onDisable() override;

protected:
    // What the joint is built between: Box2D body A is the connected body
    // (or the world), B this object's body.
    struct Build {
        b2World* world;
        b2Body* own;
        b2Body* other;
        b2Body* ground;             // the world's fixed body
        Transform* otherTransform;  // nullptr for the world
    };
    virtual b2Joint* create(const Build& build) = 0;
    virtual void appendKey(std::vector<float>& key) const = 0;
    // Values that change every frame without a rebuild.
    virtual void updateLive(b2Joint&) {}
    // The world point of a local anchor of this object, or of the connected one.
    Vec2 ownAnchorWorld(Vec2 anchor) const;
    static Vec2 otherAnchorWorld(const Build& build, Vec2 connectedAnchor);
    static Vec2 otherAnchorLocal(const Build& build, Vec2 world);
    b2Joint* joint() const { return joint_; }

private:
    friend class PhysicsWorld2D;

    PhysicsWorld2D* world_ = nullptr;
    b2Joint* joint_ = nullptr;
    b2Body* builtOwn_ = nullptr;
    b2Body* builtOther_ = nullptr;
    std::vector<float> key_;
};

// A joint between an anchor on this body and one on the connected body (or
// a world point). With autoConfigureConnectedAnchor the connected anchor is
// set at build to wherever this object's anchor is then.
class AnchoredJoint2D : public Joint2D {
public:
    static void reflect(Reflection<AnchoredJoint2D>& r);

    Vec2 anchor;
    Vec2 connectedAnchor;
    bool autoConfigureConnectedAnchor;

protected:
    explicit AnchoredJoint2D(bool autoConfigure) : autoConfigureConnectedAnchor(autoConfigure) {}
    struct Anchors {
        Vec2 own, other;  // world points
    };
    // The two anchors' world points (configuring the connected one first
    // when asked), and Box2D's local anchors of `def` set from them.
    template <class Def>
    Anchors placeAnchors(const Build& build, Def& def);
    void appendAnchorKey(std::vector<float>& key) const;
};

// A spring between two anchors that pulls them to `distance` apart.
// frequency 0 makes it a rigid rod. The connected anchor stays where it is
// put unless autoConfigureConnectedAnchor is set.
class SpringJoint2D : public AnchoredJoint2D {
public:
    static void reflect(Reflection<SpringJoint2D>& r);

    SpringJoint2D() : AnchoredJoint2D(false) {}

    float distance = 1.0f;
    bool autoConfigureDistance = true;          // at build: the anchors' distance now
    float dampingRatio = 0.0f;
    float frequency = 1.0f;                     // hertz

protected:
    b2Joint* create(const Build& build) override;
    void appendKey(std::vector<float>& key) const override;
};

// A pin the body turns about, with optional angle limits and a motor.
class HingeJoint2D : public AnchoredJoint2D {
public:
    static void reflect(Reflection<HingeJoint2D>& r);

    HingeJoint2D() : AnchoredJoint2D(true) {}

    bool useLimits = false;
    float lowerAngle = 0.0f;  // degrees, relative to the angle at build
    float upperAngle = 0.0f;
    bool useMotor = false;
    float motorSpeed = 0.0f;  // degrees per second
    float maxMotorTorque = 10000.0f;

    // Degrees the body has turned relative to the connected one since the build.
    float jointAngle() const;
    float jointSpeed() const;  // degrees per second

protected:
    b2Joint* create(const Build& build) override;
    void appendKey(std::vector<float>& key) const override;
};

// Welds the two bodies together; frequency 0 is rigid, more is springy.
class FixedJoint2D : public AnchoredJoint2D {
public:
    static void reflect(Reflection<FixedJoint2D>& r);

    FixedJoint2D() : AnchoredJoint2D(true) {}

    float dampingRatio = 0.0f;
    float frequency = 0.0f;

protected:
    b2Joint* create(const Build& build) override;
    void appendKey(std::vector<float>& key) const override;
};

// Pulls the anchor towards a world target with a soft spring of limited
// force: the drag-with-finger joint. `connectedBody` is not used.
class TargetJoint2D : public Joint2D {
public:
    static void reflect(Reflection<TargetJoint2D>& r);

    Vec2 anchor;
    Vec2 target;
    bool autoConfigureTarget = true;  // at build: the anchor's world point
    float maxForce = 1000.0f;
    float dampingRatio = 1.0f;
    float frequency = 5.0f;

protected:
    b2Joint* create(const Build& build) override;
    void appendKey(std::vector<float>& key) const override;
    void updateLive(b2Joint& joint) override;
};

}  // namespace tb
