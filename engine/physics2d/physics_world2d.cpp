/*
 * Keeps a Box2D world in step with a scene's bodies, colliders and joints, steps it and writes the
 * motion back to the transforms. Components join and leave through the add and remove methods;
 * sync then compares their current fields with what was last built and redoes only what differs.
 * Each fixed step runs sync, applies queued forces and moves, lets Box2D step, copies poses back
 * and finally delivers contacts. Dirty flags, build keys and the last synced pose, stored on the
 * components themselves, carry the state between these stages. Box2D objects hold raw pointers to
 * components and the reverse, so both sides must be cleared together.
 */
#include "engine/physics2d/physics_world2d.h"

#include <algorithm>
#include <cfloat>

#include "engine/core/scene.h"
#include "engine/core/unchanged.h"
#include "engine/physics2d/joints2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/physics2d/internal/world2d_internal.h"
#include "platform/log.h"

namespace tb {
namespace {

// Box2D needs shapes it can work with: no zero areas or lengths.
constexpr float kMinRadius = 1e-3f;
constexpr float kMinPolygonArea = 1e-4f;
constexpr float kMinMass = 1e-4f;

// Dynamic leaves the switch, so a value outside the enum also becomes a dynamic body.
b2BodyType toB2(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Kinematic: return b2_kinematicBody;
        case RigidbodyType2D::Static: return b2_staticBody;
        case RigidbodyType2D::Dynamic: break;
    }
    return b2_dynamicBody;
}


// Maps a collider's local plane to its Box2D body's frame.
struct Affine2 {
    float m00 = 1, m01 = 0, m10 = 0, m11 = 1, tx = 0, ty = 0;
    Vec2 apply(Vec2 p) const { return {m00 * p.x + m01 * p.y + tx, m10 * p.x + m11 * p.y + ty}; }
    float det() const { return m00 * m11 - m01 * m10; }
    // A circle cannot become an ellipse, so syncCollider scales its radius by the longer of the
    // two mapped axes. Scales of 2 and 3 turn a radius of 0.5 into 1.5.
    float maxScale() const {
        return std::max(std::sqrt(m00 * m00 + m10 * m10), std::sqrt(m01 * m01 + m11 * m11));
    }
};

// Object-local plane to the frame of `frame` (an ancestor or the object
// itself, whose lossy scale is `frameScale`), through the local transforms
// in between, so the result does not depend on where the body is in the
// world.
Affine2 mappingTo(const SceneObject& object, const SceneObject& frame, Vec3 frameScale) {
    if (&object == &frame) {
        // The general case below with nothing in between; the zero products
        // keep what a scale that is not finite makes of them.
        Affine2 own;
        own.m00 = frameScale.x;
        own.m10 = 0.0f * frameScale.y;
        own.m01 = 0.0f * frameScale.x;
        own.m11 = frameScale.y;
        own.tx = 0.0f * frameScale.x;
        own.ty = 0.0f * frameScale.y;
        return own;
    }
    // Tracks the images of the origin and of both unit axes up to, but not including, the frame,
    // then applies the frame's scale, since a Box2D body has none. Example: a child at (2, 0) with
    // scale 0.5 under a frame scaled (2, 3) gives m00 = 1, m11 = 1.5, tx = 4, so its local point
    // (1, 1) lands at (5, 1.5).
    Vec3 origin{}, ex{1, 0, 0}, ey{0, 1, 0};
    for (const SceneObject* o = &object; o && o != &frame; o = o->parent()) {
        const Transform& t = o->transform();
        auto step = [&](Vec3 p) { return t.localPosition() + t.localRotation() * scale(t.localScale(), p); };
        origin = step(origin);
        ex = step(ex);
        ey = step(ey);
    }
    ex -= origin;
    ey -= origin;
    Affine2 a;
    a.m00 = ex.x * frameScale.x;
    a.m10 = ex.y * frameScale.y;
    a.m01 = ey.x * frameScale.x;
    a.m11 = ey.y * frameScale.y;
    a.tx = origin.x * frameScale.x;
    a.ty = origin.y * frameScale.y;
    return a;
}

// Shoelace sum, signed: positive for counter-clockwise points, negative for clockwise. The unit
// square (0,0), (1,0), (1,1), (0,1) sums to 2 and returns 1.
float polygonArea(const std::vector<b2Vec2>& p) {
    float twice = 0.0f;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const b2Vec2& a = p[i];
        const b2Vec2& b = p[(i + 1) % p.size()];
        twice += a.x * b.y - a.y * b.x;
    }
    return 0.5f * twice;
}

// Drops points that Box2D would weld together; false when the piece has no
// usable area left.
bool cleanPolygon(std::vector<b2Vec2>& p) {
    // Slightly above the distance at which b2PolygonShape::Set merges points, so Set finds nothing
    // more to merge and cannot fall below three points after the check here.
    const float weld = 0.5f * b2_linearSlop * 1.01f;
    std::vector<b2Vec2> kept;
    for (const b2Vec2& v : p) {
        if (!std::isfinite(v.x) || !std::isfinite(v.y)) return false;
        bool duplicate = false;
        for (const b2Vec2& k : kept) duplicate = duplicate || b2DistanceSquared(v, k) < weld * weld;
        if (!duplicate) kept.push_back(v);
    }
    p = std::move(kept);
    // The area is signed, so a clockwise piece fails here as well as a tiny one. Callers must hand
    // over counter-clockwise points.
    return p.size() >= 3 && p.size() <= b2_maxPolygonVertices && polygonArea(p) >= kMinPolygonArea;
}

// Drops chain points closer than Box2D allows; false when under two remain.
bool cleanChain(std::vector<b2Vec2>& p) {
    const float gap = b2_linearSlop * 1.01f;
    std::vector<b2Vec2> kept;
    for (const b2Vec2& v : p) {
        if (!std::isfinite(v.x) || !std::isfinite(v.y)) return false;
        // Only the previous kept point is compared, unlike in cleanPolygon, so a chain may come
        // back to its own start and close a loop.
        if (kept.empty() || b2DistanceSquared(v, kept.back()) > gap * gap) kept.push_back(v);
    }
    p = std::move(kept);
    return p.size() >= 2;
}

// Joint2D is itself a Behaviour, so without this test an object carrying just a joint would count
// as listening to contacts.
bool isPhysicsComponent(const Component& c) {
    return dynamic_cast<const Collider2D*>(&c) || dynamic_cast<const Rigidbody2D*>(&c) ||
           dynamic_cast<const Joint2D*>(&c);
}

// Any other Behaviour counts as a possible listener, whether or not it reacts to contacts.
bool hasHookBehaviours(const SceneObject& o) {
    for (const auto& c : o.components())
        if (dynamic_cast<const Behaviour*>(c.get()) && !isPhysicsComponent(*c)) return true;
    return false;
}

}  // namespace

// Starts at the object itself and walks up. A body that is not in a world has no body_ and is
// passed over, so a collider below it attaches to the next body further up, or to none.
Rigidbody2D* nearestBody(const SceneObject& object) {
    for (const SceneObject* o = &object; o; o = o->parent())
        for (const auto& c : o->components())
            if (auto* body = dynamic_cast<Rigidbody2D*>(c.get()); body && body->body_) return body;
    return nullptr;
}

// Box2D calls this before it solves a contact, the last moment at which the approach velocity can
// still be read. Pairs in which neither collider has listeners are skipped.
void PhysicsWorld2D::ContactRecorder::PreSolve(b2Contact* contact, const b2Manifold*) {
    const Collider2D* a = colliderOf(contact->GetFixtureA());
    const Collider2D* b = colliderOf(contact->GetFixtureB());
    if (!a || !b || (!a->hasListeners_ && !b->hasListeners_)) return;
    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    const b2Body* bodyA = contact->GetFixtureA()->GetBody();
    const b2Body* bodyB = contact->GetFixtureB()->GetBody();
    // With no manifold point to measure at, body B's centre of mass stands in.
    const b2Vec2 at = contact->GetManifold()->pointCount > 0 ? manifold.points[0] : bodyB->GetWorldCenter();
    // The velocity is B's relative to A. PreSolve can run more than once for a contact within a
    // step; try_emplace keeps the first value, taken before the solver changed anything.
    velocities.try_emplace(contact, fromB2(bodyB->GetLinearVelocityFromWorldPoint(at) -
                                           bodyA->GetLinearVelocityFromWorldPoint(at)));
}

// A scene gets its physics world on first use; later calls return the same one.
PhysicsWorld2D& physics2d(Scene& scene) {
    if (auto* world = scene.findSystem<PhysicsWorld2D>()) return *world;
    return scene.addSystem(std::make_unique<PhysicsWorld2D>(scene));
}

PhysicsWorld2D::PhysicsWorld2D(Scene& scene)
    : scene_(scene),
      world_(std::make_unique<b2World>(toB2(scene.environment().gravity2d))),
      recorder_(std::make_unique<ContactRecorder>()) {
    world_->SetContactListener(recorder_.get());
    // A default b2BodyDef is static and sits at the origin, so this body serves as the fixed end
    // of joints without a connected body.
    b2BodyDef ground;
    ground_ = world_->CreateBody(&ground);
}

PhysicsWorld2D::~PhysicsWorld2D() {
    // Components that outlive the world must not touch its Box2D objects.
    for (Rigidbody2D* b : bodies_) {
        b->body_ = nullptr;
        b->world_ = nullptr;
    }
    for (Collider2D* c : colliders_) {
        c->fixtures_.clear();
        c->staticBody_ = nullptr;
        c->owner_ = nullptr;
        c->world_ = nullptr;
    }
    for (Joint2D* j : joints_) {
        j->joint_ = nullptr;
        j->world_ = nullptr;
    }
}

// ---- membership ------------------------------------------------------------

void PhysicsWorld2D::addBody(Rigidbody2D& rb) {
    const Transform& t = rb.transform();
    const Vec3 p = t.position();
    const Quat q = t.rotation();
    b2BodyDef def;
    def.type = toB2(rb.bodyType);
    // A position that is not finite never reaches Box2D; the body then starts at the definition's
    // default, the origin.
    if (isFinite(p)) def.position = {p.x, p.y};
    def.angle = zAngleDegrees(q) * kDeg2Rad;
    def.fixedRotation = rb.freezeRotation;
    def.gravityScale = rb.gravityScale;
    def.enabled = rb.simulated;
    // removeBody stores the velocities in these fields, so a body that leaves and rejoins the
    // world carries on at its old speed.
    def.linearVelocity = toB2(rb.velocity_);
    def.angularVelocity = rb.angularVelocity_ * kDeg2Rad;
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(&rb);
    rb.body_ = world_->CreateBody(&def);
    rb.world_ = this;
    // Recording the pose just used stops the next syncBody from taking it for an outside write and
    // teleporting the body.
    rb.syncedPosition_ = p;
    rb.syncedRotation_ = q;
    rb.writtenAngle_ = rb.body_->GetAngle();
    rb.massDirty_ = true;
    bodies_.push_back(&rb);
    attachmentsDirty_ = true;
}

void PhysicsWorld2D::removeBody(Rigidbody2D& rb) {
    // Fixtures and joints must go before DestroyBody, which frees whatever is still attached and
    // would leave fixtures_ and joint_ dangling. The colliders stay in the world without an owner;
    // the dirty flag set below makes the next sync find them another body or give them a static
    // one.
    for (Collider2D* c : colliders_)
        if (c->owner_ == &rb) {
            destroyFixtures(*c);
            c->owner_ = nullptr;
            c->forgetBuild();
        }
    for (Joint2D* j : joints_)
        if (j->builtOwn_ == rb.body_ || j->builtOther_ == rb.body_) destroyJoint(*j);
    rb.velocity_ = fromB2(rb.body_->GetLinearVelocity());
    rb.angularVelocity_ = rb.body_->GetAngularVelocity() * kRad2Deg;
    world_->DestroyBody(rb.body_);
    rb.body_ = nullptr;
    rb.world_ = nullptr;
    // Queued forces and moves die with the Box2D body, so they cannot act on a later one.
    rb.force_ = rb.impulse_ = {};
    rb.torque_ = rb.angularImpulse_ = 0.0f;
    rb.moveTarget_.reset();
    rb.rotationTarget_.reset();
    std::erase(bodies_, &rb);
    attachmentsDirty_ = true;
}

void PhysicsWorld2D::addCollider(Collider2D& c) {
    c.world_ = this;
    // Rejoining takes a fresh, higher number, so a collider that was removed and added again
    // counts as the latest to join.
    c.sequence_ = nextSequence_++;
    c.owner_ = nullptr;
    c.forgetBuild();
    c.ownComponents_ = {};
    colliders_.push_back(&c);
    attachmentsDirty_ = true;
}

void PhysicsWorld2D::removeCollider(Collider2D& c) {
    // Fixtures first: destroying the static body would free them while fixtures_ still points at
    // them.
    destroyFixtures(c);
    if (c.staticBody_) {
        world_->DestroyBody(c.staticBody_);
        c.staticBody_ = nullptr;
    }
    if (c.owner_) c.owner_->massDirty_ = true;
    c.owner_ = nullptr;
    c.world_ = nullptr;
    std::erase(colliders_, &c);
    // Leaving the world ends its pairs without an exit.
    const ObjectId id = c.id();
    std::erase_if(touching_, [id](const Pair& p) { return p.first.id() == id || p.second.id() == id; });
}

void PhysicsWorld2D::addJoint(Joint2D& j) {
    j.world_ = this;
    joints_.push_back(&j);
}

void PhysicsWorld2D::removeJoint(Joint2D& j) {
    destroyJoint(j);
    j.world_ = nullptr;
    std::erase(joints_, &j);
}

// ---- bringing Box2D up to date ------------------------------------------------

void PhysicsWorld2D::resolveAttachments() {
    attachmentsDirty_ = false;
    seenHierarchyRevision_ = scene_.hierarchyRevision();
    for (Collider2D* c : colliders_) {
        Rigidbody2D* owner = nearestBody(c->object());
        // A collider whose body is unchanged keeps its fixtures, so reparenting elsewhere in the
        // scene does not rebuild it.
        if (owner == c->owner_) continue;
        destroyFixtures(*c);
        // The old owner lost shapes and needs its mass redone. The new owner is flagged later,
        // when syncCollider rebuilds the forgotten shapes on it.
        if (c->owner_) c->owner_->massDirty_ = true;
        if (owner && c->staticBody_) {
            world_->DestroyBody(c->staticBody_);
            c->staticBody_ = nullptr;
        }
        c->owner_ = owner;
        c->forgetBuild();
        c->ownComponents_ = {};
    }
}

// The order matters. Owners are settled first; syncBody then refreshes the scale and component set
// that syncCollider reads; mass waits until all fixtures exist; joints come last, built on bodies
// with their final pose and mass.
void PhysicsWorld2D::sync() {
    // A body, collider or joint came or went, or an object changed parents.
    if (attachmentsDirty_ || seenHierarchyRevision_ != scene_.hierarchyRevision()) resolveAttachments();
    for (Rigidbody2D* b : bodies_) syncBody(*b);
    listeningColliders_ = 0;
    for (Collider2D* c : colliders_) {
        syncCollider(*c);
        listeningColliders_ += c->hasListeners_;
    }
    for (Rigidbody2D* b : bodies_)
        if (b->massDirty_) applyMass(*b);
    for (Joint2D* j : joints_) syncJoint(*j);
}

void PhysicsWorld2D::syncBody(Rigidbody2D& rb) {
    b2Body& body = *rb.body_;
    const b2BodyType type = toB2(rb.bodyType);
    if (body.GetType() != type) {
        body.SetType(type);
        // SetType and SetFixedRotation make Box2D recompute mass from the fixtures' densities,
        // which would replace the mass set here, so both flag it to be applied again.
        rb.massDirty_ = true;
    }
    if (body.IsEnabled() != rb.simulated) body.SetEnabled(rb.simulated);
    if (body.IsFixedRotation() != rb.freezeRotation) {
        body.SetFixedRotation(rb.freezeRotation);
        rb.massDirty_ = true;
    }
    if (body.GetGravityScale() != rb.gravityScale && std::isfinite(rb.gravityScale))
        body.SetGravityScale(rb.gravityScale);
    if (rb.mass != rb.appliedMass_) rb.massDirty_ = true;

    const Transform& t = rb.transform();
    const bool topLevel = !t.parent();
    rb.objectScale_ = topLevel ? t.localScale() : t.lossyScale();
    rb.objectComponents_ = componentSetOf(rb.object());
    const Vec3 p = topLevel ? t.localPosition() : t.position();
    const Quat q = topLevel ? t.localRotation() : t.rotation();
    // The pose matches what physics last wrote or read, so nobody moved the object and Box2D's own
    // position stands. Without this test each sync would reset the body to its transform.
    if (unchanged(p, rb.syncedPosition_) && unchanged(q, rb.syncedRotation_)) return;
    rb.syncedPosition_ = p;
    rb.syncedRotation_ = q;
    if (!isFinite(p)) {
        logWarning("Rigidbody2D on " + rb.object().name() + ": position is not finite; body left in place");
        return;
    }
    body.SetTransform({p.x, p.y}, zAngleDegrees(q) * kDeg2Rad);
    body.SetAwake(true);
    // The angle is read back from the body, so afterStep sees a difference only if the simulation
    // turned it.
    rb.writtenAngle_ = body.GetAngle();
}

void PhysicsWorld2D::refreshListeners(Collider2D& c) {
    // When the collider sits on the body's own object, the set syncBody has just stored is reused.
    // The search for hook behaviours runs only when one of the two sets changed.
    const bool onBodyObject = c.owner_ && &c.owner_->object() == &c.object();
    const ComponentSet own = onBodyObject ? c.owner_->objectComponents_ : componentSetOf(c.object());
    const ComponentSet body = c.owner_ ? c.owner_->objectComponents_ : ComponentSet{};
    if (own == c.ownComponents_ && body == c.bodyComponents_) return;
    c.ownComponents_ = own;
    c.bodyComponents_ = body;
    c.hasListeners_ = hasHookBehaviours(c.object()) ||
                      (c.owner_ && &c.owner_->object() != &c.object() && hasHookBehaviours(c.owner_->object()));
}

void PhysicsWorld2D::syncCollider(Collider2D& c) {
    refreshListeners(c);
    const SceneObject& frame = c.owner_ ? c.owner_->object() : c.object();
    if (!c.owner_) {
        const Transform& t = c.transform();
        const Vec3 p = t.position();
        const Quat q = t.rotation();
        if (!c.staticBody_) {
            b2BodyDef def;
            if (isFinite(p)) def.position = {p.x, p.y};
            def.angle = zAngleDegrees(q) * kDeg2Rad;
            c.staticBody_ = world_->CreateBody(&def);
            c.syncedPosition_ = p;
            c.syncedRotation_ = q;
            // A new static body has no fixtures, so the old build key must not match.
            c.forgetBuild();
        } else if (!unchanged(p, c.syncedPosition_) || !unchanged(q, c.syncedRotation_)) {
            c.syncedPosition_ = p;
            c.syncedRotation_ = q;
            if (isFinite(p)) c.staticBody_->SetTransform({p.x, p.y}, zAngleDegrees(q) * kDeg2Rad);
        }
    }
    const Vec3 frameScale = c.owner_ ? c.owner_->objectScale_ : c.transform().lossyScale();
    const Affine2 map = mappingTo(c.object(), frame, frameScale);
    // Together with the shape's own key this holds everything the fixtures depend on. A moved
    // static collider only has its body moved; a child moved relative to its Rigidbody2D changes
    // the map and is rebuilt.
    const Collider2D::PlacementKey placement{c.offset.x, c.offset.y, c.isTrigger ? 1.0f : 0.0f, c.material.friction,
                                             c.material.bounciness, map.m00, map.m01, map.m10, map.m11, map.tx, map.ty};
    scratchKey_.clear();
    c.appendShapeKey(scratchKey_);
    if (c.builtFrom(placement, scratchKey_)) return;
    c.rememberBuiltFrom(placement, scratchKey_);

    destroyFixtures(c);
    b2Body* body = c.owner_ ? c.owner_->body_ : c.staticBody_;
    ColliderGeometry2D geometry;
    c.geometry(geometry);
    b2FixtureDef def;
    def.friction = std::isfinite(c.material.friction) ? std::max(0.0f, c.material.friction) : 0.4f;
    def.restitution = std::isfinite(c.material.bounciness) ? std::max(0.0f, c.material.bounciness) : 0.0f;
    // Triggers have no density, which keeps them out of the body's mass in applyMass.
    def.density = c.isTrigger ? 0.0f : 1.0f;
    def.isSensor = c.isTrigger;
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(&c);
    auto attach = [&](const b2Shape& shape) {
        def.shape = &shape;
        c.fixtures_.push_back(body->CreateFixture(&def));
    };
    for (const ColliderGeometry2D::Circle& circle : geometry.circles) {
        const Vec2 center = map.apply(circle.center);
        const float radius = std::fabs(circle.radius) * map.maxScale();
        if (!isFinite(center) || !std::isfinite(radius)) continue;
        b2CircleShape shape;
        shape.m_p = toB2(center);
        shape.m_radius = std::max(radius, kMinRadius);
        attach(shape);
    }
    // A negative determinant, such as from a scale of (-1, 1), flips the winding. Reversing the
    // points restores counter-clockwise order, without which cleanPolygon would reject the piece.
    const bool mirrored = map.det() < 0.0f;
    for (const std::vector<Vec2>& piece : geometry.polygons) {
        std::vector<b2Vec2> points;
        for (Vec2 p : piece) points.push_back(toB2(map.apply(p)));
        if (mirrored) std::reverse(points.begin(), points.end());
        if (!cleanPolygon(points)) continue;
        b2PolygonShape shape;
        shape.Set(points.data(), static_cast<int32>(points.size()));
        attach(shape);
    }
    for (const std::vector<Vec2>& chain : geometry.chains) {
        std::vector<b2Vec2> points;
        for (Vec2 p : chain) points.push_back(toB2(map.apply(p)));
        if (!cleanChain(points)) continue;
        // One two-sided segment each: edges stop bodies from either side.
        for (std::size_t i = 0; i + 1 < points.size(); ++i) {
            b2EdgeShape shape;
            shape.SetTwoSided(points[i], points[i + 1]);
            attach(shape);
        }
    }
    // Adding or destroying fixtures makes Box2D recompute the body's mass from densities, so the
    // configured mass has to be applied again.
    if (c.owner_) c.owner_->massDirty_ = true;
}

// Each fixture is destroyed through its own body, so this works whatever owner_ says. That body
// must still exist.
void PhysicsWorld2D::destroyFixtures(Collider2D& c) {
    for (b2Fixture* f : c.fixtures_) f->GetBody()->DestroyFixture(f);
    c.fixtures_.clear();
}

void PhysicsWorld2D::applyMass(Rigidbody2D& rb) {
    rb.massDirty_ = false;
    rb.appliedMass_ = rb.mass;
    b2Body& body = *rb.body_;
    // Other types carry no mass. The cleared flag does no harm, as a later change to dynamic sets
    // it again in syncBody.
    if (body.GetType() != b2_dynamicBody) return;
    // The colliders' shapes at unit density, scaled to the body's mass.
    b2MassData total;
    total.mass = 0.0f;
    total.center.SetZero();
    total.I = 0.0f;
    for (b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext()) {
        if (f->GetDensity() <= 0.0f) continue;
        b2MassData part;
        f->GetMassData(&part);
        total.mass += part.mass;
        total.center += part.mass * part.center;
        // Box2D gives each part's inertia about the body's origin and SetMassData expects it there
        // too, so the parts simply add up.
        total.I += part.I;
    }
    const float mass = std::isfinite(rb.mass) ? std::max(rb.mass, kMinMass) : 1.0f;
    b2MassData data;
    if (total.mass > 0.0f) {
        data.mass = mass;
        data.center = (1.0f / total.mass) * total.center;
        // Scaling keeps the distribution of the shapes. Shapes of mass 4 and 1 on a body of mass
        // 10 total 5, so the inertia doubles.
        data.I = total.I * (mass / total.mass);
    } else {
        // No solid shape: a disc of radius 1 about the body's origin.
        data.mass = mass;
        data.center.SetZero();
        data.I = 0.5f * mass;
    }
    body.SetMassData(&data);
}

void PhysicsWorld2D::syncJoint(Joint2D& j) {
    Rigidbody2D* own = j.object().get<Rigidbody2D>();
    b2Body* ownBody = own ? own->body_ : nullptr;
    if (!ownBody) {
        destroyJoint(j);
        return;
    }
    Rigidbody2D* other = j.connectedBody.get();
    // A joint connected to its own body, or to one that is not in a world, is tied to the ground
    // instead.
    const bool toBody = other && other->body_ && other != own;
    b2Body* otherBody = toBody ? other->body_ : ground_;
    // Between two bodies physics never moves the joint does nothing, and
    // Box2D's solver would divide by their zero mass.
    if (ownBody->GetType() != b2_dynamicBody && otherBody->GetType() != b2_dynamicBody) {
        destroyJoint(j);
        return;
    }
    auto key = [&] {
        scratchKey_.clear();
        j.appendKey(scratchKey_);
        scratchKey_.push_back(j.enableCollision ? 1.0f : 0.0f);
    };
    key();
    // The bodies are compared as well as the fields, since a body that left and rejoined has a new
    // b2Body even when no field changed.
    if (j.joint_ && j.builtOwn_ == ownBody && j.builtOther_ == otherBody && scratchKey_ == j.key_) {
        j.updateLive(*j.joint_);
        return;
    }
    destroyJoint(j);
    const Joint2D::Build build{world_.get(), ownBody, otherBody, ground_, toBody ? &other->transform() : nullptr};
    j.joint_ = j.create(build);
    // With no joint built, the built bodies stay null and the next sync tries again.
    if (!j.joint_) return;
    j.builtOwn_ = ownBody;
    j.builtOther_ = otherBody;
    // If create fills in a connected anchor or distance, a key taken before it would differ at the
    // next sync and rebuild the joint for nothing.
    key();  // after the build, which may configure fields
    j.key_ = scratchKey_;
    j.updateLive(*j.joint_);
}

void PhysicsWorld2D::destroyJoint(Joint2D& j) {
    if (j.joint_) world_->DestroyJoint(j.joint_);
    j.joint_ = nullptr;
    j.builtOwn_ = j.builtOther_ = nullptr;
    j.key_.clear();
}

// ---- the step ------------------------------------------------------------------

void PhysicsWorld2D::beforeStep(Rigidbody2D& rb, float step) {
    b2Body& body = *rb.body_;
    const bool dynamic = body.GetType() == b2_dynamicBody;
    // Requests made while the body is disabled or static are dropped; otherwise they would pile up
    // and all act at once when it starts moving again.
    if (!body.IsEnabled() || body.GetType() == b2_staticBody) {
        rb.force_ = rb.impulse_ = {};
        rb.torque_ = rb.angularImpulse_ = 0.0f;
        rb.moveTarget_.reset();
        rb.rotationTarget_.reset();
        return;
    }
    if (dynamic && body.IsAwake()) {
        // Drag 2 at a step of 0.02 keeps 0.96 of the velocity. The clamp at 0 stops a large drag
        // from reversing the motion. Damping comes before this step's impulses, which are
        // therefore not reduced by it.
        if (rb.drag > 0.0f) body.SetLinearVelocity(std::max(0.0f, 1.0f - rb.drag * step) * body.GetLinearVelocity());
        if (rb.angularDrag > 0.0f)
            body.SetAngularVelocity(std::max(0.0f, 1.0f - rb.angularDrag * step) * body.GetAngularVelocity());
    }
    if (dynamic) {
        if (rb.impulse_ != Vec2{}) body.ApplyLinearImpulseToCenter(toB2(rb.impulse_), true);
        if (rb.angularImpulse_ != 0.0f) body.ApplyAngularImpulse(rb.angularImpulse_, true);
        if (rb.force_ != Vec2{}) body.ApplyForceToCenter(toB2(rb.force_), true);
        if (rb.torque_ != 0.0f) body.ApplyTorque(rb.torque_, true);
    }
    // Cleared for kinematic bodies too, although nothing was applied to them.
    rb.force_ = rb.impulse_ = {};
    rb.torque_ = rb.angularImpulse_ = 0.0f;
    if (rb.moveTarget_) {
        // The body travels to its target by velocity, so it meets others on the way: 1 unit in a
        // step of 0.02 means 50 units per second. The real velocity is saved here and put back by
        // afterStep.
        rb.velocityBeforeMove_ = fromB2(body.GetLinearVelocity());
        body.SetLinearVelocity(toB2((*rb.moveTarget_ - fromB2(body.GetPosition())) / step));
        body.SetAwake(true);
    }
    if (rb.rotationTarget_) {
        rb.angularVelocityBeforeMove_ = body.GetAngularVelocity();
        body.SetAngularVelocity((*rb.rotationTarget_ * kDeg2Rad - body.GetAngle()) / step);
        body.SetAwake(true);
    }
    rb.stepStart_ = fromB2(body.GetPosition());
    // Comes after the move, so a frozen axis wins over a move target; afterStep also puts its
    // coordinate back to stepStart_.
    if (rb.freezePositionX || rb.freezePositionY) {
        b2Vec2 v = body.GetLinearVelocity();
        if (rb.freezePositionX) v.x = 0.0f;
        if (rb.freezePositionY) v.y = 0.0f;
        body.SetLinearVelocity(v);
    }
}

void PhysicsWorld2D::afterStep(Rigidbody2D& rb) {
    b2Body& body = *rb.body_;
    if (!body.IsEnabled() || body.GetType() == b2_staticBody) return;
    bool moved = false;
    if (rb.moveTarget_ || rb.rotationTarget_) {
        const b2Vec2 p = rb.moveTarget_ ? toB2(*rb.moveTarget_) : body.GetPosition();
        const float angle = rb.rotationTarget_ ? *rb.rotationTarget_ * kDeg2Rad : body.GetAngle();
        // Contacts or Box2D's speed limits may have stopped the body short, so it is placed
        // exactly on the target.
        body.SetTransform(p, angle);
        if (rb.moveTarget_) body.SetLinearVelocity(toB2(rb.velocityBeforeMove_));
        if (rb.rotationTarget_) body.SetAngularVelocity(rb.angularVelocityBeforeMove_);
        rb.moveTarget_.reset();
        rb.rotationTarget_.reset();
        moved = true;
    }
    if (rb.freezePositionX || rb.freezePositionY) {
        b2Vec2 p = body.GetPosition();
        b2Vec2 v = body.GetLinearVelocity();
        if (rb.freezePositionX) p.x = rb.stepStart_.x, v.x = 0.0f;
        if (rb.freezePositionY) p.y = rb.stepStart_.y, v.y = 0.0f;
        if (p != body.GetPosition()) body.SetTransform(p, body.GetAngle());
        body.SetLinearVelocity(v);
    }
    // A sleeping body has not moved, so its transform needs no write, unless a move has just
    // placed it.
    if (!body.IsAwake() && !moved) return;
    Transform& t = rb.transform();
    // On a top-level object world and local values are the same, which
    // spares the walks up the hierarchy. What the transform reads back is
    // kept, to notice later writes by others.
    const bool topLevel = !t.parent();
    const b2Vec2 p = body.GetPosition();
    if (p.x != rb.syncedPosition_.x || p.y != rb.syncedPosition_.y) {
        // Box2D knows nothing of z, so the object's own depth is kept.
        const Vec3 position{p.x, p.y, rb.syncedPosition_.z};
        if (topLevel) {
            t.setLocalPosition(position);
            rb.syncedPosition_ = t.localPosition();
        } else {
            t.setPosition(position);
            rb.syncedPosition_ = t.position();
        }
    }
    if (body.GetAngle() != rb.writtenAngle_) {
        rb.writtenAngle_ = body.GetAngle();
        // An object turned only about z takes its rotation from the body's angle and sine/cosine
        // pair. A tilted one goes through withZAngle, starting from its last synced rotation.
        const bool flat = rb.syncedRotation_.x == 0.0f && rb.syncedRotation_.y == 0.0f;
        const Quat rotation = flat ? zTurn(rb.writtenAngle_, body.GetTransform().q)
                                   : withZAngle(rb.syncedRotation_, rb.writtenAngle_ * kRad2Deg);
        if (topLevel) {
            t.setLocalRotation(rotation);
            rb.syncedRotation_ = t.localRotation();
        } else {
            t.setRotation(rotation);
            rb.syncedRotation_ = t.rotation();
        }
    }
}

void PhysicsWorld2D::fixedStep(Scene& scene, float step) {
    const Vec2 gravity = scene.environment().gravity2d;
    // Gravity that is not finite is ignored and the previous value stays in force.
    if (isFinite(gravity)) world_->SetGravity(toB2(gravity));
    sync();
    for (Rigidbody2D* b : bodies_) beforeStep(*b, step);
    // Box2D can reuse the memory of a destroyed contact. An entry left from the last step could
    // share its address with a new contact, and try_emplace would then keep the stale velocity.
    recorder_->velocities.clear();
    // Without anyone to hear about contacts, Box2D need not report them.
    world_->SetContactListener(listeningColliders_ > 0 ? recorder_.get() : nullptr);
    world_->Step(step, velocityIterations, positionIterations);
    for (Rigidbody2D* b : bodies_) afterStep(*b);
    // Contacts go out after every body has been written back, so the transforms already show the
    // result of this step.
    deliverContacts();
}

}  // namespace tb
