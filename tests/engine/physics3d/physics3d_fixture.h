/*
 * Builds small physics scenes and drives them one fixed step at a time, so that a test can compare
 * the hooks it received with an expected list. A test places objects with the helpers, calls
 * listen() on those it cares about, runs step(), and then reads log directly or through count().
 * Listeners share that one log, so its order is the order of delivery across objects. Hooks sent
 * before listen() are not recorded. GoogleTest creates a new fixture for each test, so scene and
 * log start fresh.
 */
#pragma once
// A scene with helpers to build bodies and colliders and to run fixed steps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/collision.h"
#include "engine/physics3d/joints.h"
#include "engine/physics3d/physics.h"
#include "engine/physics3d/physics_world.h"
#include "engine/physics3d/rigidbody.h"

namespace tb::test {

// Writes every contact hook it receives as "<own object>: <hook> <other object>".
class ContactLog : public Behaviour {
public:
    // Points to the fixture's log and is set by listen(); while it is null, hooks are dropped.
    std::vector<std::string>* log = nullptr;

    void onCollisionEnter(const Collision& c) override { write("collision enter", c); }
    void onCollisionStay(const Collision& c) override { write("collision stay", c); }
    void onCollisionExit(const Collision& c) override { write("collision exit", c); }
    void onTriggerEnter(Collider& c) override { write("trigger enter", c.object().name()); }
    void onTriggerStay(Collider& c) override { write("trigger stay", c.object().name()); }
    void onTriggerExit(Collider& c) override { write("trigger exit", c.object().name()); }

private:
    // The other object may be gone by the time the hook arrives, in which case "?" stands in for
    // its name.
    void write(const char* hook, const Collision& c) { write(hook, c.object ? c.object->name() : std::string("?")); }
    void write(const char* hook, const std::string& other) {
        if (log) log->push_back(object().name() + ": " + hook + " " + other);
    }
};

class PhysicsTest : public ::testing::Test {
protected:
    Scene scene;
    std::vector<std::string> log;

    // One frame of exactly one fixed step (0.02 s), n times.
    void step(int n = 1) {
        for (int i = 0; i < n; ++i) scene.frame(0.02f);
    }

    SceneObject& object(const std::string& name, Vec3 position, SceneObject* parent = nullptr) {
        SceneObject& o = scene.createObject(name, parent);
        o.transform().setPosition(position);
        return o;
    }
    // Static because it gets no Rigidbody.
    SceneObject& staticBox(const std::string& name, Vec3 position, Vec3 size, bool trigger = false) {
        SceneObject& o = object(name, position);
        o.add<BoxCollider>(size).isTrigger = trigger;
        return o;
    }
    // The top face lies at y = 0 (centre -0.5 plus half the height of 1), so a ball of radius 0.5
    // rests with its centre at 0.5.
    SceneObject& ground() { return staticBox("Ground", {0, -0.5f, 0}, {20, 1, 20}); }
    Rigidbody& ball(const std::string& name, Vec3 position, float radius = 0.5f) {
        SceneObject& o = object(name, position);
        o.add<SphereCollider>(radius);
        return o.add<Rigidbody>();
    }
    // A dynamic body that ignores gravity, for exact velocity checks.
    Rigidbody& floatingBox(const std::string& name, Vec3 position) {
        SceneObject& o = object(name, position);
        o.add<BoxCollider>(Vec3{1, 1, 1});
        Rigidbody& rb = o.add<Rigidbody>();
        rb.useGravity = false;
        // No damping of the spin either, so a motor's speed can be checked directly.
        rb.angularDrag = 0.0f;
        return rb;
    }
    ContactLog& listen(SceneObject& o) {
        ContactLog& l = o.add<ContactLog>();
        l.log = &log;
        return l;
    }
    int count(const std::string& entry) const {
        int n = 0;
        // Compares whole entries, so an enter is never counted as a stay or for another object.
        for (const auto& e : log) n += e == entry;
        return n;
    }
};

// Checks each axis on its own, not the distance; an eps of 0 demands equality.
inline void expectNear(Vec3 actual, Vec3 expected, float eps = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, eps);
    EXPECT_NEAR(actual.y, expected.y, eps);
    EXPECT_NEAR(actual.z, expected.z, eps);
}

}  // namespace tb::test
