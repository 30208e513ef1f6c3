#pragma once
// Module-internal pieces shared by the physics2d sources: conversions to
// and from Box2D, and the records of the contact bookkeeping. Games include
// the public headers only.
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include <box2d/box2d.h>

#include "engine/core/handle.h"
#include "engine/math/quat.h"
#include "engine/math/vec.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/collision2d.h"
#include "engine/physics2d/physics_world2d.h"

namespace tb {

class SceneObject;

inline b2Vec2 toB2(Vec2 v) { return {v.x, v.y}; }
inline Vec2 fromB2(b2Vec2 v) { return {v.x, v.y}; }

// The Z Euler angle of a rotation in degrees; exact for a turn about Z alone.
inline float zAngleDegrees(Quat q) {
    if (q.x == 0.0f && q.y == 0.0f) return 2.0f * std::atan2(q.z, q.w) * kRad2Deg;
    return toEuler(q).z;
}
// The rotation with its Z Euler angle replaced, X and Y kept.
inline Quat withZAngle(Quat q, float degrees) {
    if (q.x == 0.0f && q.y == 0.0f) return angleAxis(degrees, Vec3::forward());
    const Vec3 e = toEuler(q);
    return fromEuler(e.x, e.y, degrees);
}
// The turn about Z of a body at `angle` radians, from the sine and cosine
// Box2D keeps beside the angle, so no trigonometry runs: the half angle
// comes from the double-angle identities. The sign is the one angleAxis
// gives (w >= 0 within half a turn of an even number of whole turns).
inline Quat zTurn(float angle, b2Rot rot) {
    float z, w;
    if (rot.c >= 0.0f) {
        const float k = 1.0f / std::sqrt(2.0f + 2.0f * rot.c);
        z = rot.s * k;
        w = (1.0f + rot.c) * k;
    } else {
        const float k = 1.0f / std::sqrt(2.0f - 2.0f * rot.c);
        z = std::copysign((1.0f - rot.c) * k, rot.s);
        w = std::fabs(rot.s) * k;
    }
    const float turns = std::floor(angle / (2.0f * kPi) + 0.5f);
    if (std::floor(turns * 0.5f) * 2.0f != turns) z = -z, w = -w;  // an odd number of turns
    return {0.0f, 0.0f, z, w};
}

inline Collider2D* colliderOf(const b2Fixture* fixture) {
    return reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(fixture)->GetUserData().pointer);
}

// The nearest Rigidbody2D on the object or an ancestor that is in a world.
Rigidbody2D* nearestBody(const SceneObject& object);

// A pair of colliders touching after a step, `first` being the one that
// joined the world first. Normals point from first to second; the relative
// velocity is second's minus first's.
struct PhysicsWorld2D::Pair {
    std::uint64_t key = 0;
    Handle<Collider2D> first;
    Handle<Collider2D> second;
    bool trigger = false;
    std::vector<ContactPoint2D> contacts;
    Vec2 relativeVelocity;
};

struct PhysicsWorld2D::Event {
    enum class Kind { Enter, Stay, Exit };
    Kind kind;
    Pair pair;
};

// Takes each touching contact's relative velocity before the solver runs.
struct PhysicsWorld2D::ContactRecorder final : b2ContactListener {
    std::unordered_map<const b2Contact*, Vec2> velocities;  // B's point minus A's
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;
};

}  // namespace tb
