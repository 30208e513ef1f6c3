// Bringing the Bullet world up to date with the scene: shapes, where each
// collider lives, body settings, poses written into transforms, joints.
#include <algorithm>
#include <cmath>

#include "engine/core/scene.h"
#include "engine/core/unchanged.h"
#include "engine/physics3d/internal/world_state.h"

namespace tb::physics3d_detail {
namespace {

// Pose of a collider's shape relative to the centre of mass of `body`, from
// the local transforms between the two objects, so it does not wobble as
// the body moves.
btTransform localPoseIn(const ColliderRecord& c, const BodyRecord& body) {
    const SceneObject& bodyObject = body.rb->object();
    const Transform& ct = c.collider->transform();
    // The centre is given in the collider's own space, so scale applies to it before any rotation.
    // A centre of (0, 1, 0) under a scale of 2 becomes (0, 2, 0).
    const Vec3 center = scale(c.builtShape.center, ct.lossyScale());
    // Bullet's body origin is the centre of mass, hence the subtraction: a scaled centre of (0, 2,
    // 0) with a centre of mass of (0, 0.5, 0) gives (0, 1.5, 0).
    if (&c.collider->object() == &bodyObject) return toBt(center - body.centerOfMass, Quat::identity());
    Vec3 position;
    Quat rotation;
    // Climbs from the collider to just below the body, turning the pose so far into each parent's
    // space. The body's own position and rotation are left out, as Bullet applies them itself.
    for (const Transform* t = &ct; t && &t->object() != &bodyObject; t = t->parent()) {
        position = t->localPosition() + t->localRotation() * scale(t->localScale(), position);
        rotation = t->localRotation() * rotation;
    }
    // The walk stops before the body object, so its scale is still missing from the offset.
    position = scale(bodyObject.transform().lossyScale(), position);
    return toBt(position + rotation * center - body.centerOfMass, normalized(rotation));
}

btTransform poseFromTransform(const ColliderRecord& c) {
    const Transform& t = c.collider->transform();
    const Quat rotation = t.rotation();
    return toBt(t.position() + rotation * scale(c.builtShape.center, t.lossyScale()), rotation);
}

// Exact on purpose: the stored pose came from the same calculation, so an unmoved object compares
// equal and even a tiny move is passed on.
bool sameTransform(const btTransform& a, const btTransform& b) {
    return a.getOrigin() == b.getOrigin() && a.getBasis() == b.getBasis();
}

// Bullet multiplies the friction and the restitution of two objects. Giving
// each object the square root of its value makes two default materials
// combine exactly, without a callback; an object with any other material
// asks for the callback, which combines by the materials' modes.
void applyMaterial(btCollisionObject& o, const PhysicMaterial* material, bool custom) {
    const PhysicMaterial fallback;
    const PhysicMaterial& m = material ? *material : fallback;
    // With a friction of 0.36 on both sides each object gets 0.6, and Bullet's product is 0.36
    // again. Negative friction is raised to 0 before the root, and bounciness is held between 0
    // and 1.
    o.setFriction(std::sqrt(std::max(0.0f, m.dynamicFriction)));
    o.setRestitution(std::sqrt(std::clamp(m.bounciness, 0.0f, 1.0f)));
    const int flags = o.getCollisionFlags();
    const int wanted = custom ? flags | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK
                              : flags & ~btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    if (wanted != flags) o.setCollisionFlags(wanted);
}

bool isDefault(const PhysicMaterial& m) { return unchanged(m, PhysicMaterial{}); }

// Whether a behaviour on the collider's object or on its body's (another
// object, or null) may hear contacts, looked at again only when the
// components of either change.
void refreshListened(ColliderRecord& c, const SceneObject& own, const SceneObject* bodyObject) {
    const ComponentSet ownSet = componentSetOf(own);
    const ComponentSet bodySet = bodyObject ? componentSetOf(*bodyObject) : ComponentSet{};
    // The body object is compared too, since a collider can move to another body while neither
    // component set changes.
    if (c.listenedKnown && ownSet == c.listenedOwn && bodySet == c.listenedBody && bodyObject == c.listenedBodyObject) return;
    c.listened = hasListeners(own) || (bodyObject && hasListeners(*bodyObject));
    c.listenedOwn = ownSet;
    c.listenedBody = bodySet;
    c.listenedBodyObject = bodyObject;
    c.listenedKnown = true;
}

}  // namespace

// Makes a scale usable for building shapes: the sign is dropped, zero and tiny values are raised
// to kMinExtent, and infinite or NaN values become kMinExtent. Thus (-2, 0, 3) turns into (2,
// kMinExtent, 3).
Vec3 safeScale(Vec3 lossy) {
    auto fix = [](float v) {
        const float a = std::fabs(v);
        return std::isfinite(a) ? std::max(a, kMinExtent) : kMinExtent;
    };
    return {fix(lossy.x), fix(lossy.y), fix(lossy.z)};
}

// Prefers the pose Bullet holds, which after a step can be ahead of the transform. childIndex is
// -1 until rebuildCompound has set childLocal, so a newly placed child is taken from its transform
// instead.
btTransform colliderWorldPose(const ColliderRecord& c) {
    if (c.placed && c.object) return c.object->getWorldTransform();
    if (c.placed && c.body && c.childIndex >= 0) return c.body->body->getWorldTransform() * c.childLocal;
    return poseFromTransform(c);
}

// Starts at the collider's own object and climbs, so the nearest body wins. A Rigidbody without a
// record is passed over and the search goes on above it.
BodyRecord* WorldState::ownerOf(const Collider& c) const {
    for (const SceneObject* o = &c.object(); o; o = o->parent())
        if (const Rigidbody* rb = rigidbodyOn(*o); rb && rb->record_) return rb->record_;
    return nullptr;
}

// Compares the component with the values last applied and passes on only the differences. The
// first call counts everything as changed. It may mark the compound dirty, so sync calls it before
// it looks at that flag.
void WorldState::applySettings(BodyRecord& b) {
    const Rigidbody& rb = *b.rb;
    btRigidBody& body = *b.body;
    const bool first = !b.settingsApplied;
    const bool kinematicChanged = first || rb.isKinematic != b.kinematic;
    // Bullet reads a mass of 0 as static, so a dynamic body never gets less than kMinExtent.
    const float mass = std::max(rb.mass, kMinExtent);
    // Switching between kinematic and dynamic counts as a mass change, because a kinematic body
    // carries mass 0 in Bullet.
    const bool massChanged = kinematicChanged || mass != b.mass;
    const bool gravityChanged = first || rb.useGravity != b.gravity;
    if (!kinematicChanged && !massChanged && !gravityChanged && rb.constraints == b.constraints &&
        unchanged(rb.centerOfMass, b.centerOfMass))
        return;
    b.settingsApplied = true;

    // The collision group and mask are given when a body is added, so a change of kind means
    // leaving the world and joining again below.
    if (kinematicChanged && b.inWorld) {
        world.removeRigidBody(&body);
        b.inWorld = false;
    }
    b.kinematic = rb.isKinematic;
    b.mass = mass;
    b.gravity = rb.useGravity;
    if (kinematicChanged) {
        if (b.kinematic) {
            body.setCollisionFlags(body.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
            // Clears what is left of the dynamic motion, which the kinematic body would otherwise
            // keep.
            body.setLinearVelocity(btVector3(0, 0, 0));
            body.setAngularVelocity(btVector3(0, 0, 0));
        } else {
            body.setCollisionFlags(body.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
        }
    }
    // The flag stops Bullet from giving the body the world's gravity when it is added; the value
    // set below then stands.
    if (rb.useGravity) body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
    else body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);

    if (rb.constraints != b.constraints || first) {
        b.constraints = rb.constraints;
        // Gives the factor by which Bullet scales motion along an axis, 0 when frozen and 1 when
        // free. FreezePositionY alone gives a linear factor of (1, 0, 1).
        auto free = [&](RigidbodyConstraints flag) { return hasConstraint(rb.constraints, flag) ? 0.0f : 1.0f; };
        body.setLinearFactor(btVector3(free(RigidbodyConstraints::FreezePositionX), free(RigidbodyConstraints::FreezePositionY),
                                       free(RigidbodyConstraints::FreezePositionZ)));
        body.setAngularFactor(btVector3(free(RigidbodyConstraints::FreezeRotationX), free(RigidbodyConstraints::FreezeRotationY),
                                        free(RigidbodyConstraints::FreezeRotationZ)));
    }
    if (rb.centerOfMass != b.centerOfMass) {
        b.centerOfMass = rb.centerOfMass;
        // Child poses are stored relative to the centre of mass, so moving it makes all of them
        // out of date.
        b.compoundDirty = true;
    }
    if (massChanged || gravityChanged) {
        // Inertia comes with the compound; recomputed there when it changes.
        if (!b.compoundDirty) b.compoundDirty = massChanged;
        body.setGravity(b.gravity && !b.kinematic ? toBt(gravity) : btVector3(0, 0, 0));
    }
    if (!b.inWorld) {
        // A kinematic body has no mass, which Bullet reads as static; a body
        // made dynamic needs its mass before it rejoins the world, or the
        // world never moves it. The inertia follows with the compound.
        if (!b.kinematic && body.isStaticObject()) body.setMassProps(mass, btVector3(mass / 6.0f, mass / 6.0f, mass / 6.0f));
        // Kinematic bodies meet only dynamic ones, while dynamic bodies also meet static colliders
        // and each other. Bullet needs both sides to accept a pair, so the two masks must agree.
        if (b.kinematic)
            world.addRigidBody(&body, kKinematicGroup, kDynamicGroup);
        else
            world.addRigidBody(&body, kDynamicGroup, kDynamicGroup | kStaticGroup | kKinematicGroup);
        b.inWorld = true;
        // Kinematic bodies never sleep, so the world always sees their moves.
        body.forceActivationState(b.kinematic ? DISABLE_DEACTIVATION : ACTIVE_TAG);
        body.setDeactivationTime(0);
    }
}

namespace {

// Expects the compound to be filled already, since the inertia is worked out from its children.
void updateMassProperties(BodyRecord& b, Vec3 gravity) {
    btRigidBody& body = *b.body;
    if (b.kinematic) {
        body.setMassProps(0, btVector3(0, 0, 0));
    } else {
        btVector3 inertia(b.mass / 6.0f, b.mass / 6.0f, b.mass / 6.0f);  // a unit cube, for bodies without shapes
        btCompoundShape& compound = *b.compound;
        if (compound.getNumChildShapes() == 1 && compound.getChildTransform(0).getBasis() == btMatrix3x3::getIdentity())
            compound.getChildShape(0)->calculateLocalInertia(b.mass, inertia);
        else if (compound.getNumChildShapes() > 1)
            compound.calculateLocalInertia(b.mass, inertia);
        body.setMassProps(b.mass, inertia);
    }
    // The world-space inertia is derived from the local inertia and the rotation, so it has to be
    // refreshed after setMassProps.
    body.updateInertiaTensor();
    // Bullet turns this acceleration into a force using the body's mass, so it comes after the
    // mass is set.
    body.setGravity(b.gravity && !b.kinematic ? toBt(gravity) : btVector3(0, 0, 0));
}

// Undoes place. It needs the shape the collider was placed with, so it must run before buildShape
// makes another.
void unplace(btDiscreteDynamicsWorld& world, ColliderRecord& c) {
    if (!c.placed) return;
    if (c.object) {
        world.removeCollisionObject(c.object.get());
        c.object.reset();
    } else if (c.body) {
        if (c.shape) c.body->compound->removeChildShape(c.shape.get());
        // A body with one centred collider uses that collider's shape directly; going back to the
        // compound leaves no reference to a shape that may be replaced next.
        c.body->body->setCollisionShape(c.body->compound.get());
        auto& kids = c.body->children;
        kids.erase(std::remove(kids.begin(), kids.end(), &c), kids.end());
        c.body->compoundDirty = true;
    }
    c.placed = false;
    c.childIndex = -1;
}

// Puts a collider into the owner's compound when it is solid and has a body. Triggers and
// colliders without a body get a collision object of their own, even when the trigger sits under a
// body.
void place(btDiscreteDynamicsWorld& world, ColliderRecord& c, BodyRecord* owner, bool trigger) {
    c.body = owner;
    c.trigger = trigger;
    // Set before the shape check, so a collider without a shape counts as placed and is not tried
    // again at each sync.
    c.placed = true;
    if (!c.shape) return;
    if (owner && !trigger) {
        auto& kids = owner->children;
        // Children stay sorted by serial, so the compound's order does not depend on when each one
        // was placed. Only the list changes here; rebuildCompound adds the shape to Bullet.
        kids.insert(std::upper_bound(kids.begin(), kids.end(), &c,
                                     [](const ColliderRecord* x, const ColliderRecord* y) { return x->serial < y->serial; }),
                    &c);
        owner->compoundDirty = true;
        return;
    }
    c.object = std::make_unique<btCollisionObject>();
    btCollisionObject& o = *c.object;
    o.setCollisionShape(c.shape.get());
    int flags = btCollisionObject::CF_STATIC_OBJECT;
    // Keeps the solver from pushing anything that overlaps the trigger.
    if (trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    o.setCollisionFlags(flags);
    o.setUserPointer(&c);
    o.setUserIndex(kColliderTag);
    applyMaterial(o, &c.collider->material, !isDefault(c.collider->material));
    c.objectPose = poseFromTransform(c);
    o.setWorldTransform(c.objectPose);
    // With a mask of 0 the broadphase makes no pairs for triggers; collectTriggers finds their
    // overlaps by its own queries.
    if (trigger)
        world.addCollisionObject(&o, kTriggerGroup, 0);
    else
        world.addCollisionObject(&o, kStaticGroup, kDynamicGroup);
    // Like Bullet's own static bodies: a sleeping body resting on it is
    // then left alone by the narrow phase.
    o.setActivationState(ISLAND_SLEEPING);
}

}  // namespace

// Puts the body at a transform's pose. Bullet's origin is the centre of mass, so a position of (0,
// 0, 0) with a centre of mass of (0, 1, 0) and no rotation gives an origin of (0, 1, 0).
void WorldState::placeBody(BodyRecord& b, Vec3 position, Quat rotation) {
    btRigidBody& body = *b.body;
    const btTransform t = toBt(position + rotation * b.centerOfMass, rotation);
    body.setWorldTransform(t);
    // The interpolation pose moves too, so Bullet does not take the old place as the start of a
    // movement.
    body.setInterpolationWorldTransform(t);
    body.updateInertiaTensor();
    // A sleeping body would otherwise hang where it was put, without falling or reacting.
    if (b.dynamic()) body.activate(true);
    // Remembered so that sync does not take this pose for a new move of the transform.
    b.objectPosition = position;
    b.objectRotation = rotation;
    // The bounds belong to a broadphase entry, which exists only while the body is in the world.
    if (b.inWorld) world.updateSingleAabb(&body);
}

// The reverse of placeBody: subtracts the rotated centre of mass from Bullet's origin to get the
// object's position. An origin of (0, 1, 0) with a centre of mass of (0, 1, 0) and no rotation
// gives (0, 0, 0).
void WorldState::writeBack(BodyRecord& b) {
    const btTransform& t = b.body->getWorldTransform();
    const Quat rotation = fromBt(t.getRotation());
    Transform& transform = b.rb->transform();
    const Vec3 origin = fromBt(t.getOrigin());
    const Vec3 position = b.centerOfMass == Vec3{} ? origin : origin - rotation * b.centerOfMass;
    // On a top-level object world and local values are the same, which
    // spares the walks up the hierarchy. What the transform reads back is
    // kept, to notice later writes by others.
    if (transform.parent()) {
        transform.setPositionAndRotation(position, rotation);
        // Going through the parent can round the values. Storing the pose that was asked for
        // instead would look like an outside move at the next sync and place the body again.
        b.objectPosition = transform.position();
        b.objectRotation = transform.rotation();
    } else {
        transform.setLocalPosition(position);
        transform.setLocalRotation(rotation);
        b.objectPosition = transform.localPosition();
        b.objectRotation = transform.localRotation();
    }
}

// Rebuilds the body's shape from its colliders, then its mass and inertia,
// and places it where its transform is.
void WorldState::rebuildCompound(BodyRecord& b) {
    btCompoundShape& compound = *b.compound;
    while (compound.getNumChildShapes() > 0) compound.removeChildShapeByIndex(compound.getNumChildShapes() - 1);
    for (std::size_t i = 0; i < b.children.size(); ++i) {
        ColliderRecord& child = *b.children[i];
        child.childLocal = localPoseIn(child, b);
        // Must equal the child's position in the compound, because Bullet reports contacts by that
        // index and colliderRecordOf looks it up in children.
        child.childIndex = static_cast<int>(i);
        // The shape is never null here, as place leaves a collider without a shape out of
        // children.
        compound.addChildShape(child.childLocal, child.shape.get());
    }
    compound.recalculateLocalAabb();
    // One shape at the centre of mass needs no compound around it,
    // which spares the compound's own collision pass.
    btCollisionShape* shape = &compound;
    if (b.children.size() == 1 && b.children[0]->childLocal.getOrigin().isZero() &&
        b.children[0]->childLocal.getBasis() == btMatrix3x3::getIdentity())
        shape = b.children[0]->shape.get();
    b.body->setCollisionShape(shape);
    updateMassProperties(b, gravity);
    // Bullet keeps collision data per pair that was made for the old shape. Dropping it makes the
    // next step start afresh with the new one.
    if (b.inWorld && b.body->getBroadphaseHandle())
        broadphase.getOverlappingPairCache()->cleanProxyFromPairs(b.body->getBroadphaseHandle(), &dispatcher);
    b.compoundDirty = false;
    const Transform& t = b.rb->transform();
    // Comes last because it refreshes the bounds, which depend on the new shape, and uses the
    // current centre of mass.
    placeBody(b, t.position(), t.rotation());
}

// Handles colliders first and bodies second. Placing or removing a collider marks its body's
// compound dirty and gathers the part materials, and the second loop acts on both.
void WorldState::sync() {
    // A collider changes owner only when a body joins or leaves the world
    // or an object changes parents; otherwise the one it is placed on holds.
    const std::uint64_t hierarchy = scene.hierarchyRevision();
    const bool ownersMayChange = bodyRevision != ownersSeenBodyRevision || hierarchy != ownersSeenHierarchyRevision;
    ownersSeenBodyRevision = bodyRevision;
    ownersSeenHierarchyRevision = hierarchy;
    // Both counts are taken anew at each sync; while they are zero, the collect functions return
    // without searching.
    listenedColliders = 0;
    triggerColliders = 0;
    for (auto& rec : colliders) {
        ColliderRecord& c = *rec;
        Collider& collider = *c.collider;
        BodyRecord* owner = ownersMayChange || !c.placed ? ownerOf(collider) : c.body;
        const bool trigger = collider.isTrigger;
        const Vec3 scaleNow = safeScale(collider.transform().lossyScale());
        const ColliderShape desc = collider.shape();
        // Triangles are used only without a body. The same mesh under a body is built in another
        // form, so gaining or losing a body changes the shape as well.
        const bool asTriangles = desc.kind == ColliderShape::Kind::TriangleMesh && !owner;
        const SceneObject& own = collider.object();
        c.layer = own.layer();
        const SceneObject* bodyObject = owner && &owner->rb->object() != &own ? &owner->rb->object() : nullptr;
        refreshListened(c, own, bodyObject);
        listenedColliders += c.listened;
        triggerColliders += trigger;
        const bool shapeChanged =
            !c.built || !unchanged(desc, c.builtShape) || !unchanged(scaleNow, c.builtScale) || asTriangles != c.builtAsTriangles;
        if (shapeChanged || !c.placed || owner != c.body || trigger != c.trigger) {
            // The old shape has to leave Bullet before buildShape replaces it, and place then uses
            // the new one.
            unplace(world, c);
            if (shapeChanged) buildShape(c, desc, scaleNow, asTriangles);
            place(world, c, owner, trigger);
        } else if (c.object) {
            if (!c.materialApplied || !unchanged(collider.material, c.appliedMaterial)) {
                applyMaterial(*c.object, &collider.material, !isDefault(collider.material));
                c.appliedMaterial = collider.material;
                c.materialApplied = true;
            }
            const btTransform pose = poseFromTransform(c);
            if (!sameTransform(pose, c.objectPose)) {
                c.objectPose = pose;
                c.object->setWorldTransform(pose);
                world.updateSingleAabb(c.object.get());
            }
        } else if (c.body && c.shape && &collider.object() != &c.body->rb->object()) {
            if (!sameTransform(localPoseIn(c, *c.body), c.childLocal)) c.body->compoundDirty = true;
        }
        // A part of its body's compound: its material counts for the body.
        // Colliders run in the order of their serials, as a compound's are.
        if (c.placed && c.body && !c.object && c.shape) {
            BodyRecord& b = *c.body;
            if (!b.partsSeen) b.firstPartMaterial = collider.material;
            b.partsSeen = true;
            b.customPartMaterial = b.customPartMaterial || !isDefault(collider.material);
        }
    }

    for (auto& rec : bodies) {
        BodyRecord& b = *rec;
        // Runs before the compoundDirty check, since a new mass or centre of mass sets that flag.
        applySettings(b);
        const bool custom = b.customPartMaterial;
        // A body without solid parts falls back to the default material. The gathered values are
        // cleared next, so the following sync starts from nothing.
        const PhysicMaterial first = b.partsSeen ? b.firstPartMaterial : PhysicMaterial{};
        b.partsSeen = b.customPartMaterial = false;
        if (!b.materialApplied || custom != b.appliedCustom || !unchanged(first, b.appliedMaterial)) {
            applyMaterial(*b.body, &first, custom);
            b.appliedMaterial = first;
            b.appliedCustom = custom;
            b.materialApplied = true;
        }
        if (b.compoundDirty) {
            rebuildCompound(b);
            // rebuildCompound has already placed the body from its transform.
            continue;
        }
        const Transform& t = b.rb->transform();
        const bool topLevel = !t.parent();
        // Reads the same values writeBack stored, local for a top-level object and world
        // otherwise, so a body moved only by the simulation is not placed again.
        const Vec3 position = topLevel ? t.localPosition() : t.position();
        const Quat rotation = topLevel ? t.localRotation() : t.rotation();
        if (!unchanged(position, b.objectPosition) || !unchanged(rotation, b.objectRotation)) placeBody(b, position, rotation);
    }
}

// A trigger under a body has its own collision object, which Bullet does not carry along. This
// moves those whose transforms have changed since their pose was last set, so that overlap queries
// see them in the right place.
void WorldState::refreshTriggerPoses() {
    if (triggerColliders == 0) return;
    for (auto& rec : colliders) {
        ColliderRecord& c = *rec;
        if (!c.trigger || !c.object) continue;
        const btTransform pose = poseFromTransform(c);
        if (sameTransform(pose, c.objectPose)) continue;
        c.objectPose = pose;
        c.object->setWorldTransform(pose);
        world.updateSingleAabb(c.object.get());
    }
}

// Connects, rebuilds or drops the Bullet constraint of each joint to match its component and the
// current body records. A broken joint is passed over and not connected again here.
void WorldState::syncJoints() {
    const float dt = scene.clock().fixedDeltaTime();
    for (auto& rec : joints) {
        JointRecord& j = *rec;
        if (j.broken) continue;
        Joint& joint = *j.joint;
        const Rigidbody* own = rigidbodyOn(joint.object());
        BodyRecord* a = own ? own->record_ : nullptr;
        const Rigidbody* other = joint.connectedBody.get();
        BodyRecord* b = other ? other->record_ : nullptr;
        // The joint's own object needs a body. Without a connected body it is tied to the world; a
        // connected body that has no record yet leaves it waiting, and a body cannot be joined to
        // itself.
        const bool want = a && (!other || b) && a != b;
        auto* hinge = dynamic_cast<HingeJoint*>(&joint);
        const Vec3 axis = hinge ? hinge->axis : Vec3{};
        // The serials catch a body that was removed and added again, even if its record has the
        // same address. An automatic connected anchor is not compared, because the code below
        // writes it itself.
        const bool changed = want != j.connected || a != j.a || b != j.b || (a && a->serial != j.aSerial) ||
                             (b && b->serial != j.bSerial) || joint.anchor != j.anchor ||
                             (!joint.autoConfigureConnectedAnchor && joint.connectedAnchor != j.connectedAnchor) ||
                             axis != j.axis || joint.enableCollision != j.enableCollision ||
                             !(joint.breakForce == j.breakForce);
        if (changed) {
            if (j.constraint) world.removeConstraint(j.constraint.get());
            j.constraint.reset();
            j.connected = false;
            j.a = a;
            j.b = b;
            j.aSerial = a ? a->serial : 0;
            j.bSerial = b ? b->serial : 0;
            j.anchor = joint.anchor;
            j.axis = axis;
            j.enableCollision = joint.enableCollision;
            j.breakForce = joint.breakForce;
            if (want) {
                const Vec3 worldAnchor = a->rb->transform().transformPoint(joint.anchor);
                // Picks the connected anchor that meets the joint's anchor where the bodies are
                // now, so connecting causes no pull. Without a second body it is a world position.
                if (joint.autoConfigureConnectedAnchor)
                    joint.connectedAnchor = b ? b->rb->transform().inverseTransformPoint(worldAnchor) : worldAnchor;
                j.connectedAnchor = joint.connectedAnchor;
                const Vec3 worldConnected = b ? b->rb->transform().transformPoint(joint.connectedAnchor) : joint.connectedAnchor;
                btRigidBody& ra = *a->body;
                btRigidBody& rb = b ? *b->body : btTypedConstraint::getFixedBody();
                const btTransform& ta = ra.getWorldTransform();
                // Without a second body the joint is held by Bullet's shared fixed body, whose
                // frame is the world's.
                const btTransform tb = b ? rb.getWorldTransform() : btTransform::getIdentity();
                if (hinge) {
                    // The axis is turned into world space once and then into each body's frame.
                    // For a rotation the transpose is the inverse, so both frames describe the
                    // same line.
                    const btVector3 axisWorld = toBt(normalized(a->rb->transform().transformDirection(axis)));
                    j.constraint = std::make_unique<btHingeConstraint>(
                        ra, rb, ta.inverse() * toBt(worldAnchor), tb.inverse() * toBt(worldConnected),
                        ta.getBasis().transpose() * axisWorld, tb.getBasis().transpose() * axisWorld, false);
                } else if (dynamic_cast<FixedJoint*>(&joint)) {
                    // The second frame is the first body's pose as seen from the second, which
                    // holds the two as they stand at this moment.
                    j.constraint = std::make_unique<btFixedConstraint>(ra, rb, btTransform::getIdentity(), tb.inverse() * ta);
                }
                if (j.constraint) {
                    // Bullet compares impulses, so the force is multiplied by the step: 500 at a
                    // step of 0.02 s gives 10. An infinite force means the joint never breaks.
                    j.constraint->setBreakingImpulseThreshold(std::isfinite(joint.breakForce) ? std::max(0.0f, joint.breakForce) * dt
                                                                                              : SIMD_INFINITY);
                    // The second argument switches off collisions between the two linked bodies.
                    world.addConstraint(j.constraint.get(), !joint.enableCollision);
                }
                j.connected = true;
                ra.activate(true);
            }
        }
        // Limits and motor are passed on at each sync, as changing them does not count as a change
        // that rebuilds the joint.
        if (hinge && j.constraint) {
            auto& h = static_cast<btHingeConstraint&>(*j.constraint);
            if (hinge->useLimits)
                h.setLimit(hinge->limits.min * kDeg2Rad, hinge->limits.max * kDeg2Rad);
            else
                h.setLimit(1.0f, -1.0f);  // a lower limit above the upper one leaves the hinge free
            // The speed goes from degrees to radians, and the force becomes the largest impulse
            // per step: 100 at 0.02 s allows 2. A negative force counts as none.
            h.enableAngularMotor(hinge->useMotor, hinge->motor.targetVelocity * kDeg2Rad, std::max(0.0f, hinge->motor.force) * dt);
            // A sleeping body would ignore the motor, so it is kept awake while the motor is on.
            if (hinge->useMotor) j.a->body->activate(true);
        }
    }
}

}  // namespace tb::physics3d_detail
