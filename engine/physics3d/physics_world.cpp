/*
 * Runs the fixed step of a scene's 3D physics and owns the lifetime of the Bullet world behind it.
 * PhysicsWorld3D forwards to a WorldState, whose step brings Bullet up to date with the scene,
 * applies kinematic targets, drag and spring forces, lets Bullet solve, then copies poses back and
 * delivers contacts. Springs are computed here as plain forces, while joints with a Bullet
 * constraint are solved inside the step. During the solve, Bullet calls back into the material
 * code for new contact points.
 */
#include "engine/physics3d/physics_world.h"

#include <algorithm>

#include "engine/core/scene.h"
#include "engine/physics3d/internal/world_state.h"

namespace tb {
namespace physics3d_detail {
namespace {

float combine(const Collider& a, const Collider& b, bool friction) {
    const PhysicMaterial& ma = a.material;
    const PhysicMaterial& mb = b.material;
    return friction ? combinePhysicMaterial(ma.dynamicFriction, ma.frictionCombine, mb.dynamicFriction, mb.frictionCombine)
                    : combinePhysicMaterial(ma.bounciness, ma.bounceCombine, mb.bounciness, mb.bounceCombine);
}

// Gives each new contact point the friction and bounce of the two colliders
// that touch there (compound children included).
bool combineMaterials(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                      const btCollisionObjectWrapper* w1, int, int index1) {
    // The index is the compound child that was hit, so a body made of several colliders gets the
    // material of the part that touches.
    ColliderRecord* c0 = colliderRecordOf(w0->getCollisionObject(), index0);
    ColliderRecord* c1 = colliderRecordOf(w1->getCollisionObject(), index1);
    if (!c0 || !c1) return false;
    cp.m_combinedFriction = std::max(0.0f, combine(*c0->collider, *c1->collider, true));
    cp.m_combinedRestitution = std::clamp(combine(*c0->collider, *c1->collider, false), 0.0f, 1.0f);
    return true;
}

}  // namespace

// The world is built from pointers to the configuration, dispatcher, broadphase and solver, so
// WorldState must declare those members before it.
WorldState::WorldState(Scene& s)
    : scene(s),
      dispatcher(&configuration),
      world(&dispatcher, &broadphase, &solver, &configuration),
      gravity(s.environment().gravity) {
    // Bullet keeps this callback in one global shared by every world; each WorldState stores the
    // same function there.
    gContactAddedCallback = &combineMaterials;
    world.setGravity(toBt(gravity));
    // Static objects move only when the world moves them, and it refreshes
    // their boxes then.
    world.setForceUpdateAllAabbs(false);
}

WorldState::~WorldState() {
    // The records are freed before the world member, so everything still registered is taken out
    // of Bullet first, constraints ahead of the bodies they refer to. Clearing record_ keeps
    // components that outlive the world from reaching a freed record.
    for (auto& j : joints) {
        if (j->constraint) world.removeConstraint(j->constraint.get());
        j->joint->record_ = nullptr;
    }
    for (auto& c : colliders) {
        if (c->object && c->placed) world.removeCollisionObject(c->object.get());
        c->collider->record_ = nullptr;
    }
    for (auto& b : bodies) {
        if (b->inWorld) world.removeRigidBody(b->body.get());
        b->rb->record_ = nullptr;
    }
}

void WorldState::step(float dt) {
    const Vec3 g = scene.environment().gravity;
    if (g != gravity) {
        gravity = g;
        world.setGravity(toBt(g));
        for (auto& b : bodies)
            if (b->inWorld && b->dynamic()) b->body->activate(true);
    }

    sync();
    syncJoints();

    for (auto& rec : bodies) {
        BodyRecord& b = *rec;
        if (!b.inWorld) continue;
        btRigidBody& body = *b.body;
        if (b.kinematic) {
            if (b.hasTargetPosition || b.hasTargetRotation) {
                btTransform t = body.getWorldTransform();
                // Bullet places a body by its centre of mass, so the offset is added: target (0,
                // 1, 0) with centre (0, 0.5, 0) and no rotation gives (0, 1.5, 0).
                if (b.hasTargetPosition) t.setOrigin(toBt(b.targetPosition + b.targetRotation * b.centerOfMass));
                if (b.hasTargetRotation) t.setRotation(toBt(b.targetRotation));
                body.setWorldTransform(t);
            }
            b.preStepVelocity = fromBt(body.getLinearVelocity());
            continue;
        }
        if (body.getActivationState() != ISLAND_SLEEPING) {
            // With drag 0.5 and dt 0.02 the factor is 0.99. The floor at 0 stops a huge drag from
            // reversing the motion.
            const float linear = std::max(0.0f, 1.0f - b.rb->drag * dt);
            const float angular = std::max(0.0f, 1.0f - b.rb->angularDrag * dt);
            if (linear != 1.0f) body.setLinearVelocity(body.getLinearVelocity() * linear);
            if (angular != 1.0f) body.setAngularVelocity(body.getAngularVelocity() * angular);
        }
        // Taken after drag but before springs and solver, as the solver overwrites the velocity.
        b.preStepVelocity = fromBt(body.getLinearVelocity());
    }

    for (auto& j : joints) {
        auto* spring = dynamic_cast<SpringJoint*>(j->joint);
        if (!spring || !j->connected || j->broken) continue;
        // Anchors in world space, and the force along the line between them.
        btRigidBody* a = j->a->body.get();
        btRigidBody* b = j->b ? j->b->body.get() : nullptr;
        const Transform& ta = j->a->rb->transform();
        const Vec3 pa = ta.transformPoint(spring->anchor);
        const Vec3 pb = j->b ? j->b->rb->transform().transformPoint(spring->connectedAnchor) : spring->connectedAnchor;
        const Vec3 d = pb - pa;
        const float len = length(d);
        // Signed: positive beyond maxDistance pulls the anchors together, negative below
        // minDistance pushes them apart, and 0 means no force.
        float stretch = 0.0f;
        if (len > spring->maxDistance) stretch = len - spring->maxDistance;
        else if (len < spring->minDistance) stretch = len - spring->minDistance;
        spring->currentForce_ = 0.0f;
        // Coinciding anchors give no direction to push along, and dividing by their distance would
        // blow up.
        if (stretch == 0.0f || len < 1e-6f) continue;
        const Vec3 dir = d / len;
        const Vec3 va = fromBt(a->getVelocityInLocalPoint(toBt(pa) - a->getCenterOfMassPosition()));
        const Vec3 vb = b ? fromBt(b->getVelocityInLocalPoint(toBt(pb) - b->getCenterOfMassPosition())) : Vec3{};
        // With spring 10, damper 0.2, stretch 2 and anchors separating at 5 m/s, the force is 20 +
        // 1 = 21 N.
        const float force = spring->spring * stretch + spring->damper * dot(vb - va, dir);
        spring->currentForce_ = std::fabs(force);
        if (spring->currentForce_ > spring->breakForce) {
            // The flag keeps later passes off this joint until its destruction takes effect.
            j->broken = true;
            scene.destroy(*spring);
            continue;
        }
        const btVector3 f = toBt(dir * force);
        if (j->a->dynamic()) {
            // A sleeping body would not respond to the force, so it is woken first.
            a->activate(true);
            a->applyForce(f, toBt(pa) - a->getCenterOfMassPosition());
        }
        if (b && j->b->dynamic()) {
            b->activate(true);
            b->applyForce(-f, toBt(pb) - b->getCenterOfMassPosition());
        }
    }

    // Zero substeps makes Bullet take one step of exactly dt, with no time carried over or
    // interpolated.
    world.stepSimulation(dt, 0, dt);

    for (auto& rec : bodies) {
        BodyRecord& b = *rec;
        if (!b.inWorld) continue;
        btRigidBody& body = *b.body;
        if (b.kinematic) {
            if (b.hasTargetPosition || b.hasTargetRotation) writeBack(b);
            b.hasTargetPosition = b.hasTargetRotation = false;
            continue;
        }
        if (body.getActivationState() == ISLAND_SLEEPING) {
            body.setLinearVelocity(btVector3(0, 0, 0));
            body.setAngularVelocity(btVector3(0, 0, 0));
            continue;
        }
        const btVector3 w = body.getAngularVelocity();
        const float cap = std::max(0.0f, b.rb->maxAngularVelocity);
        // A spin of 14 rad/s under a cap of 7 is scaled by 0.5, keeping its axis. Zero spin never
        // passes the test, so the division is by a nonzero length.
        if (w.length2() > cap * cap) body.setAngularVelocity(w * (cap / w.length()));
        writeBack(b);
    }

    for (auto& j : joints) {
        // Bullet disables a constraint whose impulse exceeds its breaking threshold, so a disabled
        // one marks a joint that broke in this step.
        if (!j->constraint || j->broken || j->constraint->isEnabled()) continue;
        j->broken = true;
        world.removeConstraint(j->constraint.get());
        j->constraint.reset();
        scene.destroy(*j->joint);
    }

    // Triggers follow the poses just written back, so they are refreshed before overlaps are
    // collected. Hooks go last, once both sets of pairs are complete.
    refreshTriggerPoses();
    collectContacts();
    collectTriggers();
    deliverContacts();
}

// Returns null when the scene has no 3D physics world; unlike physics3d, it does not install one.
WorldState* findState(const Scene& scene) {
    auto* world = scene.findSystem<PhysicsWorld3D>();
    return world ? &world->state() : nullptr;
}

}  // namespace physics3d_detail

PhysicsWorld3D::PhysicsWorld3D(Scene& scene) : state_(std::make_unique<physics3d_detail::WorldState>(scene)) {}
// Defined here because the header only forward-declares WorldState, and unique_ptr needs the full
// type to delete it.
PhysicsWorld3D::~PhysicsWorld3D() = default;

void PhysicsWorld3D::fixedStep(Scene&, float step) { state_->step(step); }
void PhysicsWorld3D::pointer(Scene&) { state_->pointerPass(); }

int PhysicsWorld3D::bodyCount() const { return static_cast<int>(state_->bodies.size()); }
int PhysicsWorld3D::colliderCount() const { return static_cast<int>(state_->colliders.size()); }

PhysicsWorld3D& physics3d(Scene& scene) {
    if (auto* existing = scene.findSystem<PhysicsWorld3D>()) return *existing;
    return scene.addSystem(std::make_unique<PhysicsWorld3D>(scene));
}

}  // namespace tb
