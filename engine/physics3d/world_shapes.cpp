// Bullet shapes built from collider descriptions, with the object's scale
// baked in.
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/physics3d/internal/world_state.h"

namespace tb::physics3d_detail {
namespace {

// Builds the Bullet shape for a collider and stores it in the collider's record, together with the
// description and scale it was built from, so that the sync step can tell when a rebuild is due.
// Box, sphere and capsule sizes are made positive and kept at or above kMinExtent, which also
// replaces values that are not finite. Meshes become a convex hull or a triangle mesh and may
// yield no shape at all.
float positive(float v) { return std::isfinite(v) ? std::max(std::fabs(v), kMinExtent) : kMinExtent; }

std::unique_ptr<btCollisionShape> hullShape(const MeshCollider& mesh, Vec3 scaling) {
    const auto& vertices = mesh.vertices();
    if (vertices.empty()) return nullptr;
    auto hull = std::make_unique<btConvexHullShape>();
    // Bounds start at the first vertex rather than at zero, so a mesh far from its origin does not
    // get an inflated extent.
    Vec3 lo = scale(vertices.front(), scaling), hi = lo;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Vec3 v = scale(vertices[i], scaling);
        lo = min(lo, v);
        hi = max(hi, v);
        // Only the last point asks Bullet to recompute the bounds, which saves doing it for each
        // vertex.
        hull->addPoint(toBt(v), i + 1 == vertices.size());
    }
    hull->optimizeConvexHull();
    // The margin grows the hull outwards; keep it small against the mesh.
    const Vec3 extent = hi - lo;
    const float smallest = std::min({extent.x, extent.y, extent.z});
    // A smallest side of 0.05 gives a margin of 0.005, and one of 1 is capped at 0.01. A flat mesh
    // gets kMinExtent.
    hull->setMargin(std::clamp(smallest * 0.1f, kMinExtent, 0.01f));
    return hull;
}

std::unique_ptr<btCollisionShape> triangleShape(ColliderRecord& c, const MeshCollider& mesh, Vec3 scaling) {
    const auto& vertices = mesh.vertices();
    const auto& indices = mesh.indices();
    if (vertices.empty() || vertices.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) return nullptr;
    auto data = std::make_unique<MeshData>();
    data->vertices.reserve(vertices.size() * 3);
    for (Vec3 v : vertices) {
        const Vec3 s = scale(v, scaling);
        data->vertices.insert(data->vertices.end(), {s.x, s.y, s.z});
    }
    // Triangles that point outside the vertex list are dropped.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        if (indices[i] >= vertices.size() || indices[i + 1] >= vertices.size() || indices[i + 2] >= vertices.size()) continue;
        data->indices.insert(data->indices.end(),
                             {static_cast<int>(indices[i]), static_cast<int>(indices[i + 1]), static_cast<int>(indices[i + 2])});
    }
    if (data->indices.empty()) return nullptr;
    // Bullet keeps pointers into these vectors rather than copies, so they must not change from
    // here on and must live as long as the shape.
    data->array = std::make_unique<btTriangleIndexVertexArray>(
        static_cast<int>(data->indices.size() / 3), data->indices.data(), static_cast<int>(3 * sizeof(int)),
        static_cast<int>(vertices.size()), data->vertices.data(), static_cast<int>(3 * sizeof(btScalar)));
    auto shape = std::make_unique<btBvhTriangleMeshShape>(data->array.get(), true);
    c.mesh = std::move(data);
    return shape;
}

}  // namespace

void buildShape(ColliderRecord& c, const ColliderShape& desc, Vec3 s, bool asTriangles) {
    // The shape goes before the mesh data it reads from. The caller must already have taken the
    // old shape out of the world and the compound.
    c.shape.reset();
    c.mesh.reset();
    switch (desc.kind) {
        case ColliderShape::Kind::Box:
            // Bullet takes half extents: size 2 at scale 3 gives 3.
            c.shape = std::make_unique<btBoxShape>(btVector3(positive(desc.size.x * s.x) * 0.5f, positive(desc.size.y * s.y) * 0.5f,
                                                             positive(desc.size.z * s.z) * 0.5f));
            break;
        case ColliderShape::Kind::Sphere:
            // A sphere cannot stretch, so the largest scale counts.
            c.shape = std::make_unique<btSphereShape>(positive(desc.size.x * std::max({s.x, s.y, s.z})));
            break;
        case ColliderShape::Kind::Capsule: {
            const int axis = std::clamp(desc.direction, 0, 2);
            const float along = axis == 0 ? s.x : axis == 1 ? s.y : s.z;
            const float across = axis == 0 ? std::max(s.y, s.z) : axis == 1 ? std::max(s.x, s.z) : std::max(s.x, s.y);
            const float radius = positive(desc.size.x * across);
            // The described height includes both caps, while Bullet wants the distance between
            // their centres. Height 2 with radius 0.5 gives 1; height 1 gives 0, raised to
            // kMinExtent.
            const float between = std::max(kMinExtent, positive(desc.size.y * along) - 2.0f * radius);
            if (axis == 0) c.shape = std::make_unique<btCapsuleShapeX>(radius, between);
            else if (axis == 1) c.shape = std::make_unique<btCapsuleShape>(radius, between);
            else c.shape = std::make_unique<btCapsuleShapeZ>(radius, between);
            break;
        }
        case ColliderShape::Kind::ConvexMesh:
        case ColliderShape::Kind::TriangleMesh:
            if (const auto* mesh = dynamic_cast<const MeshCollider*>(c.collider))
                c.shape = asTriangles ? triangleShape(c, *mesh, s) : hullShape(*mesh, s);
            break;
    }
    // Set even when no shape came out, so an unusable mesh is not tried again until its
    // description or scale changes.
    c.built = true;
    c.builtShape = desc;
    c.builtScale = s;
    c.builtAsTriangles = asTriangles;
}

}  // namespace tb::physics3d_detail
