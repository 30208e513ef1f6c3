/*
 * Makes and edits the meshes of cut things. The section builders shape a mesh from a primitive,
 * then colour it by vertex normal, which tells flat cut faces from the rind. The general tools
 * work in place on a mesh, except for merging, which copies its parts into a new one.
 */
#include "common/cutting/cut_meshes.h"

#include <cmath>
#include <vector>

#include "engine/assets/meshes.h"
#include "engine/math/mathf.h"

namespace tb {

void paintMesh(Mesh& mesh, const std::function<Color(Vec3, Vec3)>& paint) {
    // Painting reads a normal for every vertex, so a missing or mismatched list is rebuilt first.
    if (mesh.normals.size() != mesh.vertices.size()) mesh.recalculateNormals();
    mesh.colors.resize(mesh.vertices.size());
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) mesh.colors[i] = paint(mesh.vertices[i], mesh.normals[i]);
    mesh.changed();
}

void transformMesh(Mesh& mesh, Vec3 scale, Quat rotation, Vec3 offset) {
    for (Vec3& v : mesh.vertices) v = rotation * Vec3{v.x * scale.x, v.y * scale.y, v.z * scale.z} + offset;
    // Normals divide by the scale where positions multiply, which keeps them perpendicular to a
    // stretched surface. No scale component may therefore be zero.
    for (Vec3& n : mesh.normals) n = normalized(rotation * Vec3{n.x / scale.x, n.y / scale.y, n.z / scale.z});
    mesh.changed();
}

Mesh mergeMeshes(std::initializer_list<const Mesh*> parts) {
    Mesh out;
    for (const Mesh* part : parts) {
        // Indices count from the start of their own part, so they shift by the vertices already
        // merged: after a part of 24, index 3 becomes 27.
        const auto base = static_cast<std::uint32_t>(out.vertices.size());
        const std::size_t n = part->vertices.size();
        out.vertices.insert(out.vertices.end(), part->vertices.begin(), part->vertices.end());
        for (std::size_t i = 0; i < n; ++i) {
            // Every vertex gets an entry in all the lists, even from a part that lacks some, so
            // the lists stay aligned for the parts that follow.
            out.normals.push_back(i < part->normals.size() ? part->normals[i] : Vec3::up());
            out.uv.push_back(i < part->uv.size() ? part->uv[i] : Vec2{});
            out.colors.push_back(i < part->colors.size() ? part->colors[i] : Color::white());
        }
        for (std::uint32_t index : part->indices) out.indices.push_back(base + index);
    }
    out.changed();
    return out;
}

Mesh taperedSectionMesh(float bottomRadius, float topRadius, float height, Color rind, Color flesh, int segments) {
    const float h = height * 0.5f;
    const Vec2 profile[] = {{0.0f, -h}, {bottomRadius, -h}, {topRadius, h}, {0.0f, h}};
    Mesh mesh = latheMesh(profile, segments, 35.0f);
    paintMesh(mesh, [&](Vec3 p, Vec3 n) {
        // The side's end vertices lie at the same height as the faces, so the normal has to
        // separate them. A radius changing by more than about twice the height would tilt the side
        // enough to be painted as flesh.
        const bool face = std::fabs(n.y) > 0.9f && std::fabs(std::fabs(p.y) - h) < 1e-4f;
        return face ? flesh : rind;
    });
    return mesh;
}

Mesh roundSectionMesh(float radius, float height, Color rind, Color flesh, int segments) {
    Mesh mesh = cylinderMesh(radius, height, segments);
    paintMesh(mesh, [&](Vec3, Vec3 n) { return std::fabs(n.y) > 0.7f ? flesh : rind; });
    return mesh;
}

Mesh halfSectionMesh(float radius, float height, Color rind, Color flesh, int segments) {
    // The half disc in the XY plane (x >= 0), pushed along Z, then stood up.
    std::vector<Vec2> outline;
    // Both ends are included: 20 segments give 21 points from (0, -radius) to (0, radius), and the
    // edge closing the outline is the flat cut.
    for (int i = 0; i <= segments; ++i) {
        const float a = -kPi * 0.5f + kPi * static_cast<float>(i) / static_cast<float>(segments);
        outline.push_back({radius * std::cos(a), radius * std::sin(a)});
    }
    Mesh mesh = extrudeMesh(outline, height, 35.0f);
    transformMesh(mesh, {1, 1, 1}, fromEuler(90.0f, 0.0f, 0.0f));
    // Painted after the turn, since the test needs the final normals: up and down for the end
    // faces, -X for the cut. The round side never faces -X.
    paintMesh(mesh, [&](Vec3, Vec3 n) { return (std::fabs(n.y) > 0.7f || n.x < -0.7f) ? flesh : rind; });
    return mesh;
}

}  // namespace tb
