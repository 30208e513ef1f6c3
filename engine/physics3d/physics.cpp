/*
 * Answers ray casts and overlap tests by letting Bullet gather raw hits and mapping them back to
 * colliders through colliderRecordOf. The public functions look up the scene's WorldState with
 * findState, which installs nothing, so a scene without a physics world gets an empty result. Both
 * query paths run sync() before they ask Bullet, and then filter, order and thin out what the
 * collector structs gathered. Layers are tested on the collider record, since one collision object
 * can carry several colliders on different layers.
 */
#include "engine/physics3d/physics.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene.h"
#include "engine/physics3d/internal/world_state.h"
#include "engine/physics3d/physics_world.h"

namespace tb {
namespace physics3d_detail {
namespace {

// The & 31 keeps the shift inside the 32 bits of the mask, so layer 33 tests the same bit as layer
// 1.
bool onLayer(const ColliderRecord& c, unsigned mask) { return (mask >> (c.layer & 31)) & 1u; }

struct RayHitCollector : btCollisionWorld::RayResultCallback {
    // The fraction runs from 0 to 1 along the segment given to rayTest, so it only becomes a
    // distance once rayHits multiplies it by the cast length.
    struct Hit {
        float fraction;
        Vec3 normal;
        ColliderRecord* collider;
    };
    unsigned mask = 0;
    std::vector<Hit> hits;

    // Letting all proxies through bypasses Bullet's own group and mask filter; the layer test in
    // addSingleResult decides instead.
    bool needsCollision(btBroadphaseProxy*) const override { return true; }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        // For a compound shape Bullet passes the child's index in m_triangleIndex. A plain convex
        // shape comes with no shape info, and -1 then stands for "no child".
        const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        ColliderRecord* c = colliderRecordOf(r.m_collisionObject, child);
        if (c && onLayer(*c, mask)) {
            const btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                                   : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
            hits.push_back({r.m_hitFraction, normalized(fromBt(n)), c});
        }
        return m_closestHitFraction;  // keep looking: layers are checked per collider
    }
};

struct AabbCollector : btBroadphaseAabbCallback {
    std::vector<btCollisionObject*> objects;
    bool process(const btBroadphaseProxy* proxy) override {
        objects.push_back(static_cast<btCollisionObject*>(proxy->m_clientObject));
        return true;
    }
};

// Bullet may hand over the pair in either order, so each point is checked for which side is the
// target before its record and child index are read.
struct TouchCollector : btCollisionWorld::ContactResultCallback {
    const btCollisionObject* target = nullptr;
    std::vector<ColliderRecord*> found;
    bool needsCollision(btBroadphaseProxy*) const override { return true; }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                             const btCollisionObjectWrapper* w1, int, int index1) override {
        // Bullet also reports points where the shapes are still slightly apart. A gap of 0.01 is
        // dropped here, while a distance of -0.02, which is penetration, counts as a touch.
        if (cp.getDistance() > 1e-4f) return 0;
        const bool first = w0->getCollisionObject() == target;
        ColliderRecord* c = colliderRecordOf(first ? w0->getCollisionObject() : w1->getCollisionObject(), first ? index0 : index1);
        // One pair can produce several points on the same collider, so repeats are left out.
        if (c && std::find(found.begin(), found.end(), c) == found.end()) found.push_back(c);
        return 0;
    }
};

}  // namespace

std::vector<RaycastHit> WorldState::rayHits(const Ray& ray, float maxDistance, unsigned layerMask, bool nearestOnly) {
    std::vector<RaycastHit> out;
    // Written as a negated comparison so that a NaN distance is refused together with zero and
    // negative ones.
    if (!(maxDistance > 0.0f) || ray.direction == Vec3{} || colliders.empty()) return out;
    // Transforms written since the last step reach Bullet here; without it the ray would meet
    // colliders at their old poses.
    sync();
    // Cast no further than the far corner of the world's contents, so the
    // ray's fractions keep their precision.
    btVector3 lo, hi;
    broadphase.getBroadphaseAabb(lo, hi);
    const Vec3 worldLo = fromBt(lo), worldHi = fromBt(hi);
    float reach = 0.0f;
    for (int corner = 0; corner < 8; ++corner) {
        // Bits 0, 1 and 2 of the counter pick the high or low side on x, y and z: corner 5 is
        // (hi.x, lo.y, hi.z).
        const Vec3 p{corner & 1 ? worldHi.x : worldLo.x, corner & 2 ? worldHi.y : worldLo.y, corner & 4 ? worldHi.z : worldLo.z};
        reach = std::max(reach, distance(p, ray.origin));
    }
    // This also turns an infinite maxDistance into a finite end point. With contents from -10 to
    // 10 on each axis and a ray from the origin, reach is about 17.32 and the cast is 18.32 long.
    // The extra unit keeps the farthest surface inside the segment.
    const float length = std::min(maxDistance, reach + 1.0f);
    RayHitCollector collector;
    collector.mask = layerMask;
    world.rayTest(toBt(ray.origin), toBt(ray.pointAt(length)), collector);

    // One hit per collider (its nearest), nearest first; ties by age.
    auto& hits = collector.hits;
    std::sort(hits.begin(), hits.end(), [](const auto& x, const auto& y) {
        return x.fraction != y.fraction ? x.fraction < y.fraction : x.collider->serial < y.collider->serial;
    });
    std::vector<const ColliderRecord*> seen;
    for (const auto& h : hits) {
        // The hits are sorted, so the first one seen for a collider is its nearest and later ones
        // can be skipped. The same order lets nearestOnly stop after one result.
        if (std::find(seen.begin(), seen.end(), h.collider) != seen.end()) continue;
        seen.push_back(h.collider);
        RaycastHit hit;
        // The fraction belongs to the shortened cast, not to maxDistance: 0.25 of a cast 18.32
        // long is 4.58.
        hit.distance = h.fraction * length;
        hit.point = ray.pointAt(hit.distance);
        // Faces are two-sided: the normal faces the ray.
        hit.normal = dot(h.normal, ray.direction) > 0.0f ? -h.normal : h.normal;
        hit.collider = h.collider->collider;
        hit.rigidbody = bodyOf(*h.collider);
        out.push_back(hit);
        if (nearestOnly) break;
    }
    return out;
}

// Works in two passes: the broadphase lists objects whose bounding boxes meet the probe's, then
// contactPairTest checks the real shapes, because boxes can overlap where shapes do not. A null
// self, as overlapWith passes, turns off the same-body exclusion.
std::vector<ColliderRecord*> WorldState::overlapping(btCollisionObject& probe, const ColliderRecord* self, unsigned layerMask) {
    btVector3 lo, hi;
    probe.getCollisionShape()->getAabb(probe.getWorldTransform(), lo, hi);
    AabbCollector candidates;
    broadphase.aabbTest(lo, hi, candidates);
    std::vector<ColliderRecord*> out;
    for (btCollisionObject* object : candidates.objects) {
        if (object == &probe) continue;
        TouchCollector touches;
        touches.target = object;
        world.contactPairTest(&probe, object, touches);
        for (ColliderRecord* c : touches.found) {
            if (c == self || !onLayer(*c, layerMask)) continue;
            // Colliders of one body do not meet each other.
            if (self && self->body && c->body == self->body) continue;
            out.push_back(c);
        }
    }
    // std::unique removes adjacent repeats only, so the sort has to come first; it also gives the
    // result its stable order by serial.
    std::sort(out.begin(), out.end(), [](const ColliderRecord* x, const ColliderRecord* y) { return x->serial < y->serial; });
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

namespace {

std::vector<Collider*> overlapWith(Scene& scene, btCollisionShape& shape, const btTransform& pose, unsigned layerMask) {
    std::vector<Collider*> out;
    WorldState* s = findState(scene);
    if (!s || s->colliders.empty()) return out;
    s->sync();
    // The probe is handed to the queries but not added to the world, so there is nothing to remove
    // afterwards. It borrows the caller's shape for the length of this call.
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(pose);
    for (ColliderRecord* c : s->overlapping(probe, nullptr, layerMask)) out.push_back(c->collider);
    return out;
}

}  // namespace
}  // namespace physics3d_detail

using namespace physics3d_detail;

namespace Physics {

// On a miss the caller's hit is left as it was, so it is meaningful only when the result is true.
bool raycast(Scene& scene, const Ray& ray, RaycastHit& hit, float maxDistance, unsigned layerMask) {
    WorldState* s = findState(scene);
    if (!s) return false;
    std::vector<RaycastHit> hits = s->rayHits(ray, maxDistance, layerMask, true);
    if (hits.empty()) return false;
    hit = hits.front();
    return true;
}

bool raycast(Scene& scene, Vec3 origin, Vec3 direction, RaycastHit& hit, float maxDistance, unsigned layerMask) {
    return raycast(scene, Ray(origin, direction), hit, maxDistance, layerMask);
}

std::vector<RaycastHit> raycastAll(Scene& scene, const Ray& ray, float maxDistance, unsigned layerMask) {
    WorldState* s = findState(scene);
    return s ? s->rayHits(ray, maxDistance, layerMask, false) : std::vector<RaycastHit>{};
}

std::vector<Collider*> overlapSphere(Scene& scene, Vec3 center, float radius, unsigned layerMask) {
    // Refuses negative and NaN radii. A radius of 0 passes and is widened to kMinExtent, which
    // makes it a tiny probe around the point.
    if (!(radius >= 0.0f)) return {};
    btSphereShape sphere(std::max(radius, kMinExtent));
    return overlapWith(scene, sphere, toBt(center, Quat::identity()), layerMask);
}

std::vector<Collider*> overlapBox(Scene& scene, Vec3 center, Vec3 halfExtents, Quat orientation, unsigned layerMask) {
    const Vec3 half = safeScale(halfExtents);
    btBoxShape box(toBt(half));
    return overlapWith(scene, box, toBt(center, normalized(orientation)), layerMask);
}

}  // namespace Physics
}  // namespace tb
