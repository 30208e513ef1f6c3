/*
 * Derives data from a mesh's arrays: bounds, smooth normals, blended shapes and a validity check.
 * The arrays are public and edited directly, so changed() must follow an edit to refresh the
 * bounds and raise the revision that marks the mesh as altered.
 */
#include "engine/render/mesh.h"

#include <algorithm>
#include <limits>

namespace tb {

void Mesh::changed() {
    recalculateBounds();
    ++revision_;
}

void Mesh::recalculateBounds() {
    if (vertices.empty()) {
        bounds_ = {};
        return;
    }
    constexpr float inf = std::numeric_limits<float>::infinity();
    // Starts inverted so that the first vertex sets both corners; this is why the empty mesh
    // returns earlier.
    Vec3 lo{inf, inf, inf}, hi{-inf, -inf, -inf};
    for (const Vec3& v : vertices) {
        lo = {std::min(lo.x, v.x), std::min(lo.y, v.y), std::min(lo.z, v.z)};
        hi = {std::max(hi.x, v.x), std::max(hi.y, v.y), std::max(hi.z, v.z)};
    }
    bounds_ = Bounds::fromMinMax(lo, hi);
}

// Overwrites existing normals and leaves the revision alone, so call changed() afterwards.
void Mesh::recalculateNormals() {
    normals.assign(vertices.size(), Vec3{});
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const std::uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
        // Skips a triangle with a bad index rather than reading past the vertices.
        if (a >= vertices.size() || b >= vertices.size() || c >= vertices.size()) continue;
        // Left unnormalised: its length is twice the triangle's area, so larger triangles weigh
        // more in the sum.
        const Vec3 n = cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        normals[a] += n;
        normals[b] += n;
        normals[c] += n;
    }
    // Vertices with no usable triangle, or whose normals cancel out, point up.
    for (Vec3& n : normals) n = sqrLength(n) > 0.0f ? normalized(n) : Vec3::up();
}

int Mesh::blendShapeIndex(const std::string& shapeName) const {
    for (std::size_t i = 0; i < blendShapes.size(); ++i)
        if (blendShapes[i].name == shapeName) return static_cast<int>(i);
    return -1;
}

namespace {

std::vector<Vec3> blend(const std::vector<Vec3>& base, const std::vector<BlendShape>& shapes,
                        const std::vector<float>& weights, std::vector<Vec3> BlendShape::*deltas) {
    std::vector<Vec3> out = base;
    for (std::size_t s = 0; s < shapes.size() && s < weights.size(); ++s) {
        const float w = std::clamp(weights[s], 0.0f, 100.0f) / 100.0f;
        const std::vector<Vec3>& d = shapes[s].*deltas;
        // A shape whose deltas don't match the base in count is skipped, so empty deltaNormals
        // leave the normals as they are. A weight of 50 adds half of each delta.
        if (w == 0.0f || d.size() != out.size()) continue;
        for (std::size_t i = 0; i < out.size(); ++i) out[i] += d[i] * w;
    }
    return out;
}

}  // namespace

std::vector<Vec3> Mesh::blendedVertices(const std::vector<float>& weights) const {
    return blend(vertices, blendShapes, weights, &BlendShape::deltaVertices);
}

std::vector<Vec3> Mesh::blendedNormals(const std::vector<float>& weights) const {
    std::vector<Vec3> out = blend(normals, blendShapes, weights, &BlendShape::deltaNormals);
    for (Vec3& n : out)
        if (sqrLength(n) > 0.0f) n = normalized(n);
    return out;
}

bool Mesh::valid() const {
    const std::size_t n = vertices.size();
    if (indices.size() % 3 != 0) return false;
    for (std::uint32_t i : indices)
        if (i >= n) return false;
    return (normals.empty() || normals.size() == n) && (uv.empty() || uv.size() == n) &&
           (colors.empty() || colors.size() == n);
}

}  // namespace tb
