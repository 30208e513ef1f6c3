/*
 * Answers point, circle, collider and ray queries against the 2D world. The Physics2D functions
 * sync the world first and then call the const PhysicsWorld2D lookups, which do not sync
 * themselves, so a direct caller has to do it. Overlap lookups let Box2D's broad phase propose
 * fixtures by bounding box, filter them with acceptsForQuery and an exact shape test, and sort the
 * result, so single-result calls can take the front element. The ray through 3D space skips the
 * broad phase and walks the world's collider list instead.
 */
#include <algorithm>

#include "engine/core/scene.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics2d/physics_world2d.h"
#include "engine/physics2d/internal/world2d_internal.h"

namespace tb {
namespace {

// A ray of unlimited length is cast this far.
constexpr float kFarDistance = 1e5f;

// Every fixture whose box meets `box`, reported once per collider that
// passes `test`.
template <class Test>
std::vector<Collider2D*> collect(const b2World& world, const b2AABB& box, Test test) {
    struct Query final : b2QueryCallback {
        Test* test;
        std::vector<Collider2D*> found;
        bool ReportFixture(b2Fixture* fixture) override {
            Collider2D* c = colliderOf(fixture);
            // The duplicate check comes before the test, so a collider already accepted through
            // one fixture is not tested again, while one whose first fixture failed still gets a
            // chance with its next.
            if (c && std::find(found.begin(), found.end(), c) == found.end() && (*test)(*c, *fixture))
                found.push_back(c);
            return true;
        }
    } query;
    query.test = &test;
    world.QueryAABB(&query, box);
    return std::move(query.found);
}

// Nearest the default camera (lowest z) first; among equals the latest to
// join the world, which is drawn on top.
void order(std::vector<Collider2D*>& colliders, auto sequenceOf) {
    std::vector<std::pair<float, Collider2D*>> keyed;
    for (Collider2D* c : colliders) keyed.emplace_back(c->transform().position().z, c);
    // With z values 0, -2 and 0 and sequences 4, 7 and 9, the order becomes 7, 9, 4.
    std::stable_sort(keyed.begin(), keyed.end(), [&](const auto& a, const auto& b) {
        if (a.first != b.first) return a.first < b.first;
        return sequenceOf(*a.second) > sequenceOf(*b.second);
    });
    for (std::size_t i = 0; i < keyed.size(); ++i) colliders[i] = keyed[i].second;
}

// Places the first shape with xf and the other with its own body's transform. Children are tried
// one by one because b2TestOverlap compares a single child of each shape.
bool overlapsAnyChild(const b2Shape& shape, int child, const b2Transform& xf, const b2Fixture& other) {
    for (int j = 0; j < other.GetShape()->GetChildCount(); ++j)
        if (b2TestOverlap(&shape, child, other.GetShape(), j, xf, other.GetBody()->GetTransform())) return true;
    return false;
}

}  // namespace

// Layer n is bit n of the mask: layer 3 passes a mask of 8 or 9 but not 4. The shift needs a layer
// from 0 to 31.
bool PhysicsWorld2D::acceptsForQuery(const Collider2D& c, std::uint32_t layerMask) const {
    return c.world_ == this && (layerMask & (1u << c.object().layer())) && (queriesHitTriggers || !c.isTrigger);
}

std::vector<Collider2D*> PhysicsWorld2D::collidersAtPoint(Vec2 point, std::uint32_t layerMask) const {
    if (!isFinite(point)) return {};
    b2AABB box;
    box.lowerBound = box.upperBound = toB2(point);
    auto found = collect(*world_, box, [&](const Collider2D& c, const b2Fixture& f) {
        return acceptsForQuery(c, layerMask) && f.TestPoint(toB2(point));
    });
    order(found, [](const Collider2D& c) { return c.sequence_; });
    return found;
}

std::vector<Collider2D*> PhysicsWorld2D::collidersInCircle(Vec2 center, float radius, std::uint32_t layerMask) const {
    if (!isFinite(center) || !std::isfinite(radius)) return {};
    // A circle without area is no more than a point, so zero and negative radii share the point
    // test.
    if (radius <= 0.0f) return collidersAtPoint(center, layerMask);
    b2CircleShape circle;
    circle.m_radius = radius;
    b2Transform at;
    at.Set(toB2(center), 0.0f);
    b2AABB box;
    circle.ComputeAABB(&box, at, 0);
    auto found = collect(*world_, box, [&](const Collider2D& c, const b2Fixture& f) {
        return acceptsForQuery(c, layerMask) && overlapsAnyChild(circle, 0, at, f);
    });
    order(found, [](const Collider2D& c) { return c.sequence_; });
    return found;
}

std::vector<Collider2D*> PhysicsWorld2D::collidersOverlapping(const Collider2D& collider,
                                                              std::uint32_t layerMask) const {
    std::vector<Collider2D*> all;
    for (const b2Fixture* f : collider.fixtures_) {
        const b2Transform& xf = f->GetBody()->GetTransform();
        for (int i = 0; i < f->GetShape()->GetChildCount(); ++i) {
            b2AABB box;
            f->GetShape()->ComputeAABB(&box, xf, i);
            auto found = collect(*world_, box, [&](const Collider2D& c, const b2Fixture& other) {
                return &c != &collider && acceptsForQuery(c, layerMask) &&
                       overlapsAnyChild(*f->GetShape(), i, xf, other);
            });
            // Each child of each fixture runs its own query, so a collider touching several of
            // them turns up repeatedly and is merged here.
            for (Collider2D* c : found)
                if (std::find(all.begin(), all.end(), c) == all.end()) all.push_back(c);
        }
    }
    order(all, [](const Collider2D& c) { return c.sequence_; });
    return all;
}

std::vector<PhysicsWorld2D::Hit> PhysicsWorld2D::rayIntersections(const Ray& ray, float distance,
                                                                  std::uint32_t layerMask) const {
    std::vector<Hit> hits;
    // A ray parallel to the XY plane never reaches another z, and its z is the divisor below. The
    // negated comparison also turns away NaN.
    if (!(std::fabs(ray.direction.z) > 1e-8f)) return hits;
    for (Collider2D* c : colliders_) {
        if (c->fixtures_.empty() || !acceptsForQuery(*c, layerMask)) continue;
        // From z -10 with a direction z of 0.5, a collider at z 0 gives t = 20, measured in
        // lengths of the direction vector.
        const float t = (c->transform().position().z - ray.origin.z) / ray.direction.z;
        if (!(t >= 0.0f) || t > distance) continue;
        const Vec3 p = ray.pointAt(t);
        const b2Vec2 point{p.x, p.y};
        // Disabled bodies have no broad-phase proxies, but this loop bypasses the broad phase and
        // must check for them itself. One containing fixture is enough.
        for (const b2Fixture* f : c->fixtures_)
            if (f->GetBody()->IsEnabled() && f->TestPoint(point)) {
                hits.push_back({c, t});
                break;
            }
    }
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
        if (a.distance != b.distance) return a.distance < b.distance;
        return a.collider->sequence_ > b.collider->sequence_;
    });
    return hits;
}

namespace Physics2D {

Collider2D* overlapPoint(Scene& scene, Vec2 point, std::uint32_t layerMask) {
    auto all = overlapPointAll(scene, point, layerMask);
    return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> overlapPointAll(Scene& scene, Vec2 point, std::uint32_t layerMask) {
    PhysicsWorld2D& world = physics2d(scene);
    world.sync();
    return world.collidersAtPoint(point, layerMask);
}

Collider2D* overlapCircle(Scene& scene, Vec2 center, float radius, std::uint32_t layerMask) {
    auto all = overlapCircleAll(scene, center, radius, layerMask);
    return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> overlapCircleAll(Scene& scene, Vec2 center, float radius, std::uint32_t layerMask) {
    PhysicsWorld2D& world = physics2d(scene);
    world.sync();
    return world.collidersInCircle(center, radius, layerMask);
}

std::vector<Collider2D*> overlapCollider(Collider2D& collider, std::uint32_t layerMask) {
    PhysicsWorld2D& world = physics2d(collider.scene());
    world.sync();
    return world.collidersOverlapping(collider, layerMask);
}

RaycastHit2D raycast(Scene& scene, Vec2 origin, Vec2 direction, float distance, std::uint32_t layerMask) {
    PhysicsWorld2D& world = physics2d(scene);
    world.sync();
    RaycastHit2D hit;
    const Vec2 dir = normalized(direction);
    // Box2D reports no hit for a shape that already contains the ray's start, so those colliders
    // are looked up first. Such a hit keeps the default distance and fraction, and its normal
    // points back along the ray.
    if (std::vector<Collider2D*> inside = world.collidersAtPoint(origin, layerMask); !inside.empty()) {
        hit.collider = inside.front();
        hit.rigidbody = inside.front()->attachedRigidbody();
        hit.point = origin;
        hit.normal = -dir;
        return hit;
    }
    if (dir == Vec2{} || !(distance > 0.0f) || !isFinite(origin)) return hit;
    const bool limited = std::isfinite(distance);
    const float length = limited ? std::min(distance, kFarDistance) : kFarDistance;

    struct Cast final : b2RayCastCallback {
        const PhysicsWorld2D* world;
        std::uint32_t mask;
        Collider2D* best = nullptr;
        b2Vec2 point{}, normal{};
        float fraction = 1.0f;
        float ReportFixture(b2Fixture* fixture, const b2Vec2& p, const b2Vec2& n, float f) override {
            Collider2D* c = colliderOf(fixture);
            // -1 makes Box2D ignore this fixture and carry on with the ray unchanged.
            if (!c || !world->acceptsForQuery(*c, mask)) return -1.0f;
            best = c;
            point = p;
            normal = n;
            fraction = f;
            // Returning the fraction clips the ray there, so later reports can only be as near or
            // nearer and the last one stored is the closest.
            return f;
        }
    } cast;
    cast.world = &world;
    cast.mask = layerMask;
    world.box2d().RayCast(&cast, toB2(origin), toB2(origin + dir * length));
    if (!cast.best) return hit;
    hit.collider = cast.best;
    hit.rigidbody = cast.best->attachedRigidbody();
    hit.point = fromB2(cast.point);
    hit.normal = fromB2(cast.normal);
    hit.distance = cast.fraction * length;
    // The fraction refers to the distance asked for, not the capped length: 200000 asked, with a
    // hit halfway along the 100000 cast, gives 50000 / 200000 = 0.25. An unlimited ray has no such
    // ratio and reports 0.
    hit.fraction = limited ? hit.distance / distance : 0.0f;
    return hit;
}

RaycastHit2D getRayIntersection(Scene& scene, const Ray& ray, float distance, std::uint32_t layerMask) {
    PhysicsWorld2D& world = physics2d(scene);
    world.sync();
    RaycastHit2D hit;
    const auto hits = world.rayIntersections(ray, distance, layerMask);
    if (hits.empty()) return hit;
    const PhysicsWorld2D::Hit& first = hits.front();
    const Vec3 p = ray.pointAt(first.distance);
    hit.collider = first.collider;
    hit.rigidbody = first.collider->attachedRigidbody();
    hit.point = {p.x, p.y};
    hit.distance = first.distance;
    hit.fraction = std::isfinite(distance) && distance > 0.0f ? first.distance / distance : 0.0f;
    return hit;
}

}  // namespace Physics2D
}  // namespace tb
