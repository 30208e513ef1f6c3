#pragma once
// Triangle mesh data in CPU memory. Static meshes are built once; dynamic
// ones change their arrays every frame and call changed(), and the renderer
// re-uploads whatever changed since its last upload. Blend shapes add
// per-vertex offsets scaled by a weight from 0 to 100 (set on the renderer).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/geometry.h"
#include "engine/math/vec.h"
#include "engine/render/gpu_resource.h"

namespace tb {

struct BlendShape {
    std::string name;
    std::vector<Vec3> deltaVertices;  // one per vertex
    std::vector<Vec3> deltaNormals;   // empty, or one per vertex
};

class Mesh {
public:
    std::string name;
    // One entry per vertex; normals, uv and colors may be left empty
    // (then: flat normals computed by recalculateNormals, uv 0, white).
    std::vector<Vec3> vertices;
    std::vector<Vec3> normals;
    std::vector<Vec2> uv;
    std::vector<Color> colors;
    // Three per triangle, clockwise seen from the front (left-handed: the
    // front normal is cross(b - a, c - a)).
    std::vector<std::uint32_t> indices;
    std::vector<BlendShape> blendShapes;
    // A hint that the mesh changes often (the renderer keeps streaming buffers).
    bool dynamic = false;

    // Marks every array as changed and recomputes the bounds.
    void changed();
    std::uint64_t revision() const { return revision_; }
    const Bounds& bounds() const { return bounds_; }
    void recalculateBounds();
    // Smooth normals from the triangles (area weighted).
    void recalculateNormals();
    int blendShapeIndex(const std::string& shapeName) const;
    // Vertices with the blend shapes applied at `weights` (0..100 each,
    // missing weights count as 0).
    std::vector<Vec3> blendedVertices(const std::vector<float>& weights) const;
    std::vector<Vec3> blendedNormals(const std::vector<float>& weights) const;
    // True when the indices address existing vertices and the optional
    // arrays are empty or one per vertex.
    bool valid() const;

    // Set by the renderer.
    mutable std::unique_ptr<GpuResource> gpu;

private:
    Bounds bounds_;
    std::uint64_t revision_ = 0;
};

}  // namespace tb
