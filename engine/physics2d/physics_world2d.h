#pragma once
// The 2D physics of a scene: a Box2D world that every Rigidbody2D,
// Collider2D and Joint2D joins while enabled. physics2d(scene) finds it or
// installs it on first use.
//
// Each fixed step: read gravity from the scene's environment, bring Box2D up
// to date with the scene (transforms, fields), apply drag, forces and moves,
// step, write moving bodies back to their transforms, then deliver the
// contact hooks (collision and trigger enter / stay / exit) to behaviours of
// each collider's object and of its body's object, pair by pair in the order
// the colliders joined the world. A collider that is destroyed, deactivated
// or disabled leaves its pairs without an exit.
//
// The pointer pass sends the primary pointer's down, drag, up, enter and
// exit hooks to the behaviours of the topmost collider under it, seen
// through the main camera.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/pointer_hooks.h"
#include "engine/core/scene_system.h"
#include "engine/math/geometry.h"
#include "engine/math/vec.h"

class b2Body;
class b2Contact;
class b2World;

namespace tb {

class CameraView;
class Collider2D;
class Joint2D;
class Rigidbody2D;
class Scene;

class PhysicsWorld2D final : public SceneSystem {
public:
    explicit PhysicsWorld2D(Scene& scene);
    ~PhysicsWorld2D() override;

    bool queriesHitTriggers = true;
    int velocityIterations = 8;
    int positionIterations = 3;

    void fixedStep(Scene& scene, float step) override;
    void pointer(Scene& scene) override;

    // Brings Box2D up to date with the scene: attachments, transforms that
    // were written, changed fields and shapes. Queries call it.
    void sync();

    // Collider lookups used by the queries (world already in sync).
    struct Hit {
        Collider2D* collider;
        float distance;
    };
    // Colliders overlapping a point / a circle / another collider, ordered.
    std::vector<Collider2D*> collidersAtPoint(Vec2 point, std::uint32_t layerMask) const;
    std::vector<Collider2D*> collidersInCircle(Vec2 center, float radius, std::uint32_t layerMask) const;
    std::vector<Collider2D*> collidersOverlapping(const Collider2D& collider, std::uint32_t layerMask) const;
    // Every collider the 3D ray meets in the plane of its object's z.
    std::vector<Hit> rayIntersections(const Ray& ray, float distance, std::uint32_t layerMask) const;
    b2World& box2d() { return *world_; }
    const b2World& box2d() const { return *world_; }
    bool acceptsForQuery(const Collider2D& collider, std::uint32_t layerMask) const;

private:
    friend class Rigidbody2D;
    friend class Collider2D;
    friend class Joint2D;
    struct ContactRecorder;
    struct Pair;
    struct Event;

    void addBody(Rigidbody2D& body);
    void removeBody(Rigidbody2D& body);
    void addCollider(Collider2D& collider);
    void removeCollider(Collider2D& collider);
    void addJoint(Joint2D& joint);
    void removeJoint(Joint2D& joint);

    void resolveAttachments();
    void syncBody(Rigidbody2D& body);
    void syncCollider(Collider2D& collider);
    void rebuildFixtures(Collider2D& collider);
    void destroyFixtures(Collider2D& collider);
    void applyMass(Rigidbody2D& body);
    void syncJoint(Joint2D& joint);
    void destroyJoint(Joint2D& joint);
    void beforeStep(Rigidbody2D& body, float step);
    void afterStep(Rigidbody2D& body);
    void refreshListeners(Collider2D& collider);

    // Contacts (contacts2d.cpp).
    void gatherPairs(std::vector<Pair>& out);
    void gatherStaticTriggerPairs(std::vector<Pair>& out);
    void deliverContacts();
    // Pointer (pointer2d.cpp).
    Collider2D* pick(const CameraView& camera, Vec2 screen);

    Scene& scene_;
    std::uint64_t seenHierarchyRevision_ = 0;  // of the scene, at the last resolveAttachments
    std::unique_ptr<b2World> world_;
    std::unique_ptr<ContactRecorder> recorder_;
    b2Body* ground_ = nullptr;  // the world's fixed point for joints
    std::vector<Rigidbody2D*> bodies_;
    std::vector<Collider2D*> colliders_;
    std::vector<Joint2D*> joints_;
    std::vector<Pair> touching_;  // pairs touching after the last step, by key
    std::vector<float> scratchKey_;
    std::uint32_t nextSequence_ = 1;
    int listeningColliders_ = 0;  // colliders whose objects take contact hooks
    bool attachmentsDirty_ = false;
    PointerHookTracker pointerHooks_;
};

PhysicsWorld2D& physics2d(Scene& scene);

}  // namespace tb
