#pragma once
// What the collision hooks receive: the other collider of a touching pair
// and the contact points between the two.
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/scene_object.h"
#include "engine/math/vec.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/rigidbody.h"

namespace tb {

struct ContactPoint {
    Vec3 point;              // world position, midway between the surfaces
    Vec3 normal;             // unit, from the other collider towards this one
    float separation = 0.0f; // negative while the shapes overlap
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

// Seen from one collider of the pair (the one whose object gets the hook).
// Pointers stay valid during the hook (destroys take effect at the end of
// the frame); handles read null once their target is gone.
class Collision {
public:
    Handle<Collider> collider;        // the other collider
    Handle<Rigidbody> rigidbody;      // the other collider's body, or none
    Handle<SceneObject> object;       // the other collider's object
    std::vector<ContactPoint> contacts;  // empty on exit
    // The other collider's velocity minus this one's, before the solver
    // resolved the contact.
    Vec3 relativeVelocity;
    // Total impulse the solver applied at the contacts this step, along the
    // normals (towards this collider).
    Vec3 impulse;

    Transform* transform() const {
        SceneObject* o = object.get();
        return o ? &o->transform() : nullptr;
    }
    int contactCount() const { return static_cast<int>(contacts.size()); }
};

}  // namespace tb
