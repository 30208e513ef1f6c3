#pragma once
// Queries against the 2D physics world of a scene. Layer masks have bit n
// for layer n; the default mask skips layer 2 (ignore ray casts). Triggers
// are found unless the world's queriesHitTriggers is off. Every query first
// brings the world up to date with the scene (transforms, fields).
//
// Results that list several colliders are ordered by the z of their objects
// (lowest first: nearest a camera looking along +Z), then the latest to join
// the world first (drawn on top); "first" means the first of that order.
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/camera_view.h"
#include "engine/core/handle.h"
#include "engine/math/geometry.h"
#include "engine/math/vec.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/rigidbody2d.h"

namespace tb {

class Scene;

struct RaycastHit2D {
    Handle<Collider2D> collider;   // none: no hit
    Handle<Rigidbody2D> rigidbody;
    Vec2 point;
    Vec2 normal;
    float distance = 0.0f;
    float fraction = 0.0f;         // distance / the query's distance (0 when unlimited)

    explicit operator bool() const { return collider.get() != nullptr; }
};

namespace Physics2D {

inline constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;
inline constexpr std::uint32_t kDefaultRaycastLayers = ~(1u << layers::kIgnoreRaycast);
inline constexpr float kUnlimited = std::numeric_limits<float>::infinity();

Collider2D* overlapPoint(Scene& scene, Vec2 point, std::uint32_t layerMask = kDefaultRaycastLayers);
std::vector<Collider2D*> overlapPointAll(Scene& scene, Vec2 point, std::uint32_t layerMask = kDefaultRaycastLayers);
Collider2D* overlapCircle(Scene& scene, Vec2 center, float radius, std::uint32_t layerMask = kDefaultRaycastLayers);
std::vector<Collider2D*> overlapCircleAll(Scene& scene, Vec2 center, float radius,
                                          std::uint32_t layerMask = kDefaultRaycastLayers);
// Colliders whose shapes overlap the given one's (not itself).
std::vector<Collider2D*> overlapCollider(Collider2D& collider, std::uint32_t layerMask = kDefaultRaycastLayers);

// The nearest hit along the ray in the XY plane. A ray that starts inside a
// collider hits it at distance 0; a zero direction only tests the origin.
RaycastHit2D raycast(Scene& scene, Vec2 origin, Vec2 direction, float distance = kUnlimited,
                     std::uint32_t layerMask = kDefaultRaycastLayers);
// A 3D ray (a camera's view ray) against the 2D colliders, each taken in
// the plane z = its object's z: the nearest along the ray.
RaycastHit2D getRayIntersection(Scene& scene, const Ray& ray, float distance = kUnlimited,
                                std::uint32_t layerMask = kDefaultRaycastLayers);

}  // namespace Physics2D
}  // namespace tb
