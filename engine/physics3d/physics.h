#pragma once
// Queries against a scene's 3D physics world. They see every enabled
// collider where its transform is now.
#include <limits>
#include <vector>

#include "engine/core/camera_view.h"
#include "engine/math/geometry.h"
#include "engine/math/quat.h"
#include "engine/math/vec.h"

namespace tb {

class Scene;
class Collider;
class Rigidbody;

struct RaycastHit {
    Vec3 point;
    Vec3 normal;
    float distance = 0.0f;
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;  // the collider's body, or nullptr
};

namespace Physics {

inline constexpr unsigned kAllLayers = ~0u;
// Every layer but "Ignore Raycast" (layer 2).
inline constexpr unsigned kDefaultRaycastLayers = ~(1u << layers::kIgnoreRaycast);
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

// The nearest collider the ray meets within maxDistance on a layer of the
// mask (triggers included). A ray that starts inside a shape does not hit it.
bool raycast(Scene& scene, const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
             unsigned layerMask = kDefaultRaycastLayers);
bool raycast(Scene& scene, Vec3 origin, Vec3 direction, RaycastHit& hit, float maxDistance = kInfinity,
             unsigned layerMask = kDefaultRaycastLayers);
// Every collider on the ray (one hit each, its nearest), nearest first.
std::vector<RaycastHit> raycastAll(Scene& scene, const Ray& ray, float maxDistance = kInfinity,
                                   unsigned layerMask = kDefaultRaycastLayers);
// Colliders touching or inside the sphere or box, in the order they were
// enabled.
std::vector<Collider*> overlapSphere(Scene& scene, Vec3 center, float radius, unsigned layerMask = kAllLayers);
std::vector<Collider*> overlapBox(Scene& scene, Vec3 center, Vec3 halfExtents, Quat orientation = {},
                                  unsigned layerMask = kAllLayers);

}  // namespace Physics
}  // namespace tb
