// Bodies, colliders and joints joining and leaving the Bullet world.
#include <algorithm>

#include "engine/core/transform.h"
#include "engine/physics3d/internal/world_state.h"
#include "engine/physics3d/physics_world.h"

namespace tb::physics3d_detail {
namespace {

// Creates and frees the records that tie Rigidbody, Collider and Joint components to Bullet, and
// finds the record behind a Bullet object. The world's vectors own the records while each
// component keeps a plain pointer, so removal detaches everything from Bullet, clears that pointer
// and erases the record last. addBody builds and places its Bullet body at once; addCollider and
// addJoint only register a record, which sync and syncJoints fill later. removeBody keeps the
// records of attached colliders and joints, so they can be connected anew.
template <class T, class R>
void eraseRecord(std::vector<std::unique_ptr<R>>& records, const R* target) {
    auto it = std::find_if(records.begin(), records.end(), [&](const auto& r) { return r.get() == target; });
    if (it != records.end()) records.erase(it);
}

}  // namespace

// Compares the exact type, so a component derived from Rigidbody would not be found.
Rigidbody* rigidbodyOn(const SceneObject& object) {
    static const TypeInfo* const type = &typeInfoOf<Rigidbody>();
    for (const auto& c : object.components())
        if (&c->typeInfo() == type) return static_cast<Rigidbody*>(c.get());
    return nullptr;
}

bool isPhysicsComponent(const Component& c) {
    static const TypeInfo* const types[] = {&typeInfoOf<Rigidbody>(),      &typeInfoOf<BoxCollider>(), &typeInfoOf<SphereCollider>(),
                                            &typeInfoOf<CapsuleCollider>(), &typeInfoOf<MeshCollider>(), &typeInfoOf<SpringJoint>(),
                                            &typeInfoOf<HingeJoint>(),     &typeInfoOf<FixedJoint>(),  &typeInfoOf<Transform>()};
    const TypeInfo* t = &c.typeInfo();
    for (const TypeInfo* known : types)
        if (t == known) return true;
    return false;
}

// The physics types and Transform are ruled out by a pointer comparison first, so the slower
// dynamic_cast runs only for other components, and those types never count as listeners.
bool hasListeners(const SceneObject& object) {
    for (const auto& c : object.components())
        if (!isPhysicsComponent(*c) && dynamic_cast<const Behaviour*>(c.get())) return true;
    return false;
}

// A collider with its own object ignores childIndex. For a body, the index selects among its
// children: with three of them, 2 gives the third, while -1 or 5 falls back to the first. The
// fallback also serves a body that uses its single shape without the compound.
ColliderRecord* colliderRecordOf(const btCollisionObject* object, int childIndex) {
    if (!object) return nullptr;
    if (object->getUserIndex() == kColliderTag) return static_cast<ColliderRecord*>(object->getUserPointer());
    if (object->getUserIndex() != kBodyTag) return nullptr;
    auto* body = static_cast<BodyRecord*>(object->getUserPointer());
    if (body->children.empty()) return nullptr;
    if (childIndex < 0 || childIndex >= static_cast<int>(body->children.size())) childIndex = 0;
    return body->children[static_cast<std::size_t>(childIndex)];
}

void WorldState::addBody(Rigidbody& rb) {
    auto rec = std::make_unique<BodyRecord>();
    BodyRecord& b = *rec;
    b.rb = &rb;
    // Unlike the record's address, a serial is not reused, so syncJoints can tell a new body from
    // an old one at the same address.
    b.serial = nextSerial++;
    b.compound = std::make_unique<btCompoundShape>(true, 0);
    // The mass of 1 only makes the body start as dynamic; applySettings and the first compound
    // rebuild set the real values. There is no motion state, as poses go through placeBody and
    // writeBack.
    btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, b.compound.get(), btVector3(1, 1, 1));
    info.m_linearDamping = 0.0f;
    info.m_angularDamping = 0.0f;
    info.m_linearSleepingThreshold = 0.1f;
    info.m_angularSleepingThreshold = 0.1f;
    b.body = std::make_unique<btRigidBody>(info);
    b.body->setUserPointer(&b);
    b.body->setUserIndex(kBodyTag);
    b.body->setLinearVelocity(toBt(rb.velocity_));
    b.body->setAngularVelocity(toBt(rb.angularVelocity_));
    rb.record_ = &b;
    bodies.push_back(std::move(rec));
    // Tells sync to look up the owner of each collider again.
    ++bodyRevision;

    // Colliders below it move onto it at the next sync.
    applySettings(b);
    const Transform& t = rb.transform();
    placeBody(b, t.position(), t.rotation());
    // Must follow placeBody, which activates a dynamic body.
    if (rb.sleeping_ && b.dynamic()) {
        b.body->setActivationState(ISLAND_SLEEPING);
        b.body->setLinearVelocity(btVector3(0, 0, 0));
        b.body->setAngularVelocity(btVector3(0, 0, 0));
    }
}

void WorldState::removeBody(Rigidbody& rb) {
    BodyRecord* b = rb.record_;
    if (!b) return;
    // Saved on the component because the Bullet body is about to be freed; addBody starts from
    // these values.
    rb.velocity_ = fromBt(b->body->getLinearVelocity());
    rb.angularVelocity_ = fromBt(b->body->getAngularVelocity());
    rb.sleeping_ = b->dynamic() && b->body->getActivationState() == ISLAND_SLEEPING;
    // Constraints refer to both bodies, so they go before the body does. With connected cleared,
    // syncJoints builds the joint again once its bodies are there.
    for (auto& j : joints) {
        if (j->a != b && j->b != b) continue;
        if (j->constraint) world.removeConstraint(j->constraint.get());
        j->constraint.reset();
        j->a = j->b = nullptr;
        j->connected = false;
    }
    // Triggers have their own object to take out, while solid colliders live only in the body's
    // compound. The shape stays with the record, and placed = false makes the next sync place it
    // again.
    for (auto& c : colliders) {
        if (c->body != b) continue;
        if (c->placed && c->object) world.removeCollisionObject(c->object.get());
        c->object.reset();
        c->placed = false;
        c->body = nullptr;
        c->childIndex = -1;
    }
    if (b->inWorld) world.removeRigidBody(b->body.get());
    b->children.clear();
    rb.record_ = nullptr;
    eraseRecord<BodyRecord>(bodies, b);
    ++bodyRevision;
}

void WorldState::addCollider(Collider& c) {
    auto rec = std::make_unique<ColliderRecord>();
    rec->collider = &c;
    rec->serial = nextSerial++;
    c.record_ = rec.get();
    colliders.push_back(std::move(rec));
}

void WorldState::removeCollider(Collider& c) {
    ColliderRecord* r = c.record_;
    if (!r) return;
    if (r->placed) {
        if (r->object) {
            world.removeCollisionObject(r->object.get());
        } else if (r->body) {
            // The compound must not keep the shape that is freed below.
            if (r->shape) r->body->compound->removeChildShape(r->shape.get());
            // The body may be using this collider's shape directly, without the compound, so it is
            // pointed back at the compound before the shape is freed.
            r->body->body->setCollisionShape(r->body->compound.get());
            auto& kids = r->body->children;
            kids.erase(std::remove(kids.begin(), kids.end(), r), kids.end());
            // The remaining children get their new indices and the body its new mass properties
            // when sync rebuilds the compound.
            r->body->compoundDirty = true;
        }
    }
    c.record_ = nullptr;
    eraseRecord<ColliderRecord>(colliders, r);
}

void WorldState::addJoint(Joint& j) {
    auto rec = std::make_unique<JointRecord>();
    rec->joint = &j;
    j.record_ = rec.get();
    joints.push_back(std::move(rec));
}

void WorldState::removeJoint(Joint& j) {
    JointRecord* r = j.record_;
    if (!r) return;
    // The record owns the constraint, so the world has to let go of it before the record is
    // erased.
    if (r->constraint) world.removeConstraint(r->constraint.get());
    j.record_ = nullptr;
    eraseRecord<JointRecord>(joints, r);
}

}  // namespace tb::physics3d_detail
