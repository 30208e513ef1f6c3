#pragma once
// Inside the 3D physics module: the Bullet world behind PhysicsWorld3D and
// the records that tie bodies, colliders and joints to Bullet objects.
// Not for games; include only from this module's .cpp files.
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/each_behaviour.h"
#include "engine/core/pointer_hooks.h"
#include "engine/core/behaviour.h"
#include "engine/core/component_set.h"
#include "engine/core/handle.h"
#include "engine/core/scene_object.h"
#include "engine/math/quat.h"
#include "engine/math/vec.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/collision.h"
#include "engine/physics3d/joints.h"
#include "engine/physics3d/physics.h"
#include "engine/physics3d/rigidbody.h"

namespace tb {
class Scene;
class Behaviour;
}

namespace tb::physics3d_detail {

inline btVector3 toBt(Vec3 v) { return {v.x, v.y, v.z}; }
inline Vec3 fromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion toBt(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline Quat fromBt(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }
inline btTransform toBt(Vec3 p, Quat q) { return btTransform(toBt(q), toBt(p)); }

// Tags in btCollisionObject::getUserIndex() telling what the user pointer is.
inline constexpr int kBodyTag = 0x70330001;
inline constexpr int kColliderTag = 0x70330002;

// Broadphase groups: dynamic bodies meet everything, static and kinematic
// objects meet only dynamic bodies; triggers form no pairs at all (their
// overlaps are tested by the world itself, whatever the bodies' kinds).
inline constexpr int kDynamicGroup = 1;
inline constexpr int kStaticGroup = 2;
inline constexpr int kKinematicGroup = 4;
inline constexpr int kTriggerGroup = 64;

// Smallest scale or size handed to Bullet on any axis.
inline constexpr float kMinExtent = 1e-4f;
// Manifold points closer than this count as touching.
inline constexpr float kContactOffset = 0.01f;

struct BodyRecord;

struct MeshData {
    std::vector<btScalar> vertices;  // x, y, z, already scaled
    std::vector<int> indices;
    std::unique_ptr<btTriangleIndexVertexArray> array;
};

// The fields a sync reads for every collider come first, so that it
// touches as few cache lines per collider as it can.
struct ColliderRecord {
    Collider* collider = nullptr;
    // Where it lives: in the compound of `body` (solid on a body), or in its
    // own collision object (static, or trigger; a trigger may still belong
    // to `body`).
    BodyRecord* body = nullptr;
    std::unique_ptr<btCollisionShape> shape;  // null: nothing to collide with (an empty mesh)
    std::unique_ptr<btCollisionObject> object;
    ColliderShape builtShape;
    Vec3 builtScale;
    int layer = 0;
    bool built = false;
    bool builtAsTriangles = false;
    bool trigger = false;
    bool placed = false;
    // Whether a behaviour of its object (or its body's) may hear contacts;
    // looked at again when either object's components change.
    bool listened = true;
    bool listenedKnown = false;
    const SceneObject* listenedBodyObject = nullptr;
    ComponentSet listenedOwn;
    ComponentSet listenedBody;

    std::uint64_t serial = 0;  // new for every registration
    std::unique_ptr<MeshData> mesh;
    int childIndex = -1;
    btTransform childLocal = btTransform::getIdentity();
    btTransform objectPose = btTransform::getIdentity();
    // The material last handed to Bullet (own objects only).
    PhysicMaterial appliedMaterial;
    bool materialApplied = false;
};

// As with colliders, what every sync and step reads comes first.
struct BodyRecord {
    Rigidbody* rb = nullptr;
    std::unique_ptr<btRigidBody> body;
    bool compoundDirty = true;
    bool inWorld = false;

    // Settings last handed to Bullet.
    bool settingsApplied = false;
    bool kinematic = false;
    bool gravity = true;
    bool materialApplied = false;
    bool appliedCustom = false;
    // The materials of its compound's parts, gathered while a sync passes
    // over the colliders: the first part's, and whether any is not the
    // default.
    bool partsSeen = false;
    bool customPartMaterial = false;
    bool hasTargetPosition = false;
    bool hasTargetRotation = false;
    float mass = 0.0f;
    RigidbodyConstraints constraints = RigidbodyConstraints::None;
    Vec3 centerOfMass;

    // The object's pose when the world last placed or read it.
    Vec3 objectPosition;
    Quat objectRotation;

    Vec3 preStepVelocity;
    PhysicMaterial appliedMaterial;
    PhysicMaterial firstPartMaterial;

    std::uint64_t serial = 0;
    std::unique_ptr<btCompoundShape> compound;
    std::vector<ColliderRecord*> children;  // compound order
    Vec3 targetPosition;
    Quat targetRotation;

    bool dynamic() const { return !kinematic; }
};

struct JointRecord {
    Joint* joint = nullptr;
    std::unique_ptr<btTypedConstraint> constraint;
    BodyRecord* a = nullptr;
    BodyRecord* b = nullptr;
    std::uint64_t aSerial = 0;
    std::uint64_t bSerial = 0;
    bool connected = false;
    bool broken = false;
    // What the constraint was built from.
    Vec3 anchor;
    Vec3 connectedAnchor;
    Vec3 axis;
    bool enableCollision = false;
    float breakForce = 0.0f;
};

// A touching pair after a step. `a` has the lower serial; normals point
// from b towards a.
struct PairRecord {
    std::uint64_t serialA = 0;
    std::uint64_t serialB = 0;
    Handle<Collider> a;
    Handle<Collider> b;
    std::uint32_t firstPoint = 0;
    std::uint32_t pointCount = 0;
    Vec3 impulseOnA;
    Vec3 velocityA;
    Vec3 velocityB;

    bool sameKey(const PairRecord& o) const { return serialA == o.serialA && serialB == o.serialB; }
    bool operator<(const PairRecord& o) const {
        return serialA != o.serialA ? serialA < o.serialA : serialB < o.serialB;
    }
};

struct RawPoint {
    Vec3 point;
    Vec3 normalOnA;
    float separation = 0.0f;
};

// A manifold point on its way into a pair.
struct FoundPoint {
    std::size_t pair;
    RawPoint point;
    float impulse;
};

enum class ContactPhase { Enter, Stay, Exit };

struct ContactEvent {
    PairRecord pair;
    ContactPhase phase;
    bool trigger;
};

struct WorldState {
    explicit WorldState(Scene& scene);
    ~WorldState();

    Scene& scene;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher;
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world;

    std::vector<std::unique_ptr<BodyRecord>> bodies;
    std::vector<std::unique_ptr<ColliderRecord>> colliders;
    std::vector<std::unique_ptr<JointRecord>> joints;
    std::uint64_t nextSerial = 1;
    Vec3 gravity;
    // Bumped when a body joins or leaves: with the scene's hierarchy
    // revision it tells whether any collider may have changed owner.
    std::uint64_t bodyRevision = 0;
    std::uint64_t ownersSeenBodyRevision = ~std::uint64_t{0};
    std::uint64_t ownersSeenHierarchyRevision = 0;
    // Counted at each sync: colliders whose contacts someone may hear, and
    // triggers. None of either spares the passes that look for them.
    std::size_t listenedColliders = 0;
    std::size_t triggerColliders = 0;

    std::vector<PairRecord> contacts;
    std::vector<RawPoint> contactPoints;
    std::vector<PairRecord> triggers;
    // What the step being finished found, and the hooks that follow; kept
    // between steps so that their memory is reused.
    std::vector<PairRecord> nextContacts;
    std::vector<RawPoint> nextPoints;
    std::vector<PairRecord> nextTriggers;
    std::vector<FoundPoint> foundPoints;
    std::vector<ContactEvent> events;
    Collision collision;

    PointerHookTracker pointerHooks;

    // ---- registration (world_records.cpp) ----
    void addBody(Rigidbody& rb);
    void removeBody(Rigidbody& rb);
    void addCollider(Collider& c);
    void removeCollider(Collider& c);
    void addJoint(Joint& j);
    void removeJoint(Joint& j);

    // ---- bringing Bullet up to date with the scene (world_sync.cpp) ----
    // Shapes, placements, settings and poses; run before every step and query.
    void sync();
    void applySettings(BodyRecord& b);
    void rebuildCompound(BodyRecord& b);
    void syncJoints();
    BodyRecord* ownerOf(const Collider& c) const;
    void placeBody(BodyRecord& b, Vec3 position, Quat rotation);
    void writeBack(BodyRecord& b);
    void refreshTriggerPoses();

    // ---- a fixed step (physics_world.cpp) ----
    void step(float dt);

    // ---- contacts (world_contacts.cpp) ----
    // Fill nextContacts, nextPoints and nextTriggers.
    void collectContacts();
    void collectTriggers();
    // Compares them with the pairs of the step before, takes them as the
    // current pairs and calls the hooks.
    void deliverContacts();
    bool isCurrent(const Handle<Collider>& h, std::uint64_t serial) const;

    // ---- queries (physics.cpp) ----
    std::vector<RaycastHit> rayHits(const Ray& ray, float maxDistance, unsigned layerMask, bool nearestOnly);
    // Colliders that touch `probe` (placed at its world transform).
    std::vector<ColliderRecord*> overlapping(btCollisionObject& probe, const ColliderRecord* self,
                                             unsigned layerMask);

    // ---- pointer hooks (pointer_hooks.cpp) ----
    void pointerPass();
};

// The collider a Bullet object (and compound child index) stands for.
ColliderRecord* colliderRecordOf(const btCollisionObject* object, int childIndex);
// The body a collider record belongs to (also for triggers on a body).
inline Rigidbody* bodyOf(const ColliderRecord& c) { return c.body ? c.body->rb : nullptr; }
// World pose of a collider's shape.
btTransform colliderWorldPose(const ColliderRecord& c);
// Builds the shape of a collider at a scale (world_shapes.cpp).
void buildShape(ColliderRecord& c, const ColliderShape& desc, Vec3 scale, bool asTriangles);
// The object's lossy scale, made positive and at least kMinExtent on each axis.
Vec3 safeScale(Vec3 lossy);

WorldState* findState(const Scene& scene);

// The object's Rigidbody, found by its registered type rather than a
// dynamic_cast (this runs for every collider every step).
Rigidbody* rigidbodyOn(const SceneObject& object);
// Whether the component is one of this module's own (they take no hooks).
bool isPhysicsComponent(const Component& c);
// Whether anything but physics components on the object may take hooks.
bool hasListeners(const SceneObject& object);

// Calls `hook` on every behaviour of the object that is active and enabled
// when its turn comes (earlier hooks may disable or destroy later ones).
template <class Hook>
void forEachBehaviourOf(SceneObject& object, Hook hook) {
    forEachEnabledBehaviour(object, hook);
}

}  // namespace tb::physics3d_detail
