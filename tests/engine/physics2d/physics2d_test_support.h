#pragma once
// A scene with helpers to build 2D bodies and colliders and step physics
// one 0.02 s step per frame, a behaviour that writes down the contact and
// pointer hooks it gets, and a small camera for the pointer tests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/camera_view.h"
#include "engine/core/scene.h"
#include "engine/physics2d/colliders2d.h"
#include "engine/physics2d/collision2d.h"
#include "engine/physics2d/joints2d.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics2d/physics_world2d.h"
#include "engine/physics2d/rigidbody2d.h"

namespace tb::test {

// Writes "<hook> <other object>" for every contact and pointer hook.
class HookLog : public Behaviour {
public:
    std::vector<std::string> entries;
    std::vector<Collision2D> collisions;  // enters, in order

    void onCollisionEnter2D(const Collision2D& c) override {
        note("collisionEnter", c);
        collisions.push_back(c);
    }
    void onCollisionStay2D(const Collision2D& c) override { note("collisionStay", c); }
    void onCollisionExit2D(const Collision2D& c) override { note("collisionExit", c); }
    void onTriggerEnter2D(Collider2D& other) override { entries.push_back("triggerEnter " + other.object().name()); }
    void onTriggerStay2D(Collider2D& other) override { entries.push_back("triggerStay " + other.object().name()); }
    void onTriggerExit2D(Collider2D& other) override { entries.push_back("triggerExit " + other.object().name()); }
    void onPointerDown() override { entries.push_back("down"); }
    void onPointerDrag() override { entries.push_back("drag"); }
    void onPointerUp() override { entries.push_back("up"); }
    void onPointerEnter() override { entries.push_back("enter"); }
    void onPointerExit() override { entries.push_back("exit"); }

    int count(const std::string& entry) const {
        int n = 0;
        for (const std::string& e : entries) n += e == entry;
        return n;
    }

private:
    void note(const char* hook, const Collision2D& c) {
        SceneObject* other = c.gameObject();
        entries.push_back(std::string(hook) + " " + (other ? other->name() : "?"));
    }
};

// A camera looking along +Z from z = -10 over a 1000 x 1000 pixel screen:
// orthographic with 100 pixels per unit, or (orthographic off) a 90 degree
// field of view. The screen centre looks at the world origin.
class FakeCamera : public Behaviour, public CameraView {
public:
    bool orthographic = true;
    unsigned mask = 0xFFFFFFFFu;

    Ray screenPointToRay(Vec2 s) const override {
        const Vec2 d = (s - Vec2{500, 500}) / 500.0f;
        if (orthographic) return Ray({d.x * 5, d.y * 5, -10}, {0, 0, 1});
        return Ray({0, 0, -10}, {d.x, d.y, 1});
    }
    Vec3 screenToWorldPoint(Vec3 s) const override {
        const Ray r = screenPointToRay({s.x, s.y});
        return r.origin + r.direction * s.z;
    }
    Vec3 worldToScreenPoint(Vec3 w) const override { return {w.x * 100 + 500, w.y * 100 + 500, w.z + 10}; }
    bool isOrthographic() const override { return orthographic; }
    unsigned cullingMask() const override { return mask; }
};

class Physics2DTest : public ::testing::Test {
protected:
    static constexpr float kStep = 0.02f;

    void step(int steps = 1) {
        for (int i = 0; i < steps; ++i) scene.frame(kStep);
    }

    SceneObject& object(const std::string& name, Vec2 at, SceneObject* parent = nullptr) {
        SceneObject& o = scene.createObject(name, parent);
        o.transform().setPosition({at.x, at.y, 0});
        return o;
    }
    // A dynamic (or other) body with a box collider.
    Rigidbody2D& boxBody(const std::string& name, Vec2 at, Vec2 size = {1, 1},
                         RigidbodyType2D type = RigidbodyType2D::Dynamic) {
        SceneObject& o = object(name, at);
        o.add<BoxCollider2D>(size);
        Rigidbody2D& rb = o.add<Rigidbody2D>();
        rb.bodyType = type;
        return rb;
    }
    Rigidbody2D& freeBody(const std::string& name, Vec2 at) {
        Rigidbody2D& rb = object(name, at).add<Rigidbody2D>();
        rb.gravityScale = 0.0f;
        rb.angularDrag = 0.0f;
        return rb;
    }
    // A wide static floor whose top is at y = 0.
    BoxCollider2D& floor() { return object("Floor", {0, -0.5f}).add<BoxCollider2D>(Vec2{40, 1}); }

    Scene scene;
};

}  // namespace tb::test
