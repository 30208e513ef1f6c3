#pragma once
// What the 2D contact hooks receive. Seen from the behaviour that gets the
// hook: `collider` and `rigidbody` are the incoming ones (what it touched),
// `otherCollider` and `otherRigidbody` its own.
#include <vector>

#include "engine/core/handle.h"
#include "engine/math/vec.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/rigidbody2d.h"

namespace tb {

class SceneObject;

struct ContactPoint2D {
    Vec2 point;
    Vec2 normal;             // unit, from the incoming collider towards the own one
    float separation = 0.0f; // negative when overlapping
};

class Collision2D {
public:
    Handle<Collider2D> collider;        // incoming
    Handle<Collider2D> otherCollider;   // own
    Handle<Rigidbody2D> rigidbody;      // incoming body (none for a static collider)
    Handle<Rigidbody2D> otherRigidbody; // own body
    std::vector<ContactPoint2D> contacts;
    // Velocity of the incoming collider's point minus the own one's at the
    // contact, taken before the step's solver (empty for an exit).
    Vec2 relativeVelocity;

    // The incoming collider's object (nullptr once it is gone).
    SceneObject* gameObject() const;
};

}  // namespace tb
