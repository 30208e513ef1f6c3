#pragma once
// 3D colliders. A collider gives its object a shape in the physics world.
// Colliders compound on the body of the nearest ancestor Rigidbody (the
// object itself first); a collider with no Rigidbody above it is static.
// The object's lossy scale applies to the shape.
//
// A trigger reports overlaps (onTriggerEnter/Stay/Exit) and pushes nothing.
#include <cstdint>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/math/geometry.h"
#include "engine/math/vec.h"
#include "engine/physics3d/physic_material.h"

namespace tb {

class Rigidbody;
namespace physics3d_detail {
struct ColliderRecord;
struct WorldState;
}

// What a collider's shape is made of, in the collider's own units (before
// the object's scale). The world rebuilds a shape when this changes.
struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule, ConvexMesh, TriangleMesh };
    Kind kind = Kind::Box;
    Vec3 center;
    Vec3 size;            // box: edge lengths; sphere: (radius, 0, 0); capsule: (radius, height, 0)
    int direction = 1;    // capsule axis: 0 = X, 1 = Y, 2 = Z
    std::uint64_t meshVersion = 0;

    bool operator==(const ColliderShape&) const = default;
};

class Collider : public Behaviour {
public:
    bool isTrigger = false;
    PhysicMaterial material;

    ~Collider() override;
    static void reflect(Reflection<Collider>& r);

    // The Rigidbody whose body carries this collider, or nullptr (static).
    Rigidbody* attachedRigidbody() const;
    // World-space box around the shape; empty (zero extents at the object's
    // position) while the collider is disabled or inactive.
    Bounds bounds() const;
    // The point of the shape closest to `point` (the point itself when it is
    // inside); `point` when the collider is disabled.
    Vec3 closestPoint(Vec3 point) const;

    virtual ColliderShape shape() const = 0;

    void onEnable() override;
    void onDisable() override;

protected:
    Collider() = default;

private:
    friend struct physics3d_detail::ColliderRecord;
    friend struct physics3d_detail::WorldState;
    physics3d_detail::ColliderRecord* record_ = nullptr;
};

class BoxCollider final : public Collider {
public:
    Vec3 center;
    Vec3 size{1.0f, 1.0f, 1.0f};

    BoxCollider() = default;
    explicit BoxCollider(Vec3 size_, Vec3 center_ = {}) : center(center_), size(size_) {}
    static void reflect(Reflection<BoxCollider>& r);
    ColliderShape shape() const override;
};

class SphereCollider final : public Collider {
public:
    Vec3 center;
    float radius = 0.5f;

    SphereCollider() = default;
    explicit SphereCollider(float radius_, Vec3 center_ = {}) : center(center_), radius(radius_) {}
    static void reflect(Reflection<SphereCollider>& r);
    ColliderShape shape() const override;
};

// A cylinder with half-sphere ends; `height` counts the ends (a height below
// twice the radius gives a sphere).
class CapsuleCollider final : public Collider {
public:
    Vec3 center;
    float radius = 0.5f;
    float height = 2.0f;
    int direction = 1;  // 0 = X, 1 = Y, 2 = Z

    CapsuleCollider() = default;
    CapsuleCollider(float radius_, float height_, int direction_ = 1) : radius(radius_), height(height_), direction(direction_) {}
    static void reflect(Reflection<CapsuleCollider>& r);
    ColliderShape shape() const override;
};

// A shape from a mesh: the convex hull of its points, or (convex == false)
// its triangles. Triangle meshes collide only as static colliders; on a
// Rigidbody the hull is used. Triangles with an index outside the vertex
// list are skipped.
class MeshCollider final : public Collider {
public:
    bool convex = false;

    MeshCollider() = default;
    MeshCollider(std::vector<Vec3> vertices, std::vector<std::uint32_t> indices, bool convex_ = false);
    static void reflect(Reflection<MeshCollider>& r);
    ColliderShape shape() const override;

    void setMesh(std::vector<Vec3> vertices, std::vector<std::uint32_t> indices);
    const std::vector<Vec3>& vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& indices() const { return indices_; }

private:
    std::vector<Vec3> vertices_;
    std::vector<std::uint32_t> indices_;
    std::uint64_t meshVersion_ = 0;
};

}  // namespace tb
