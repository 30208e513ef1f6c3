/*
 * Builds every closed mesh the asset code offers, plus one extrusion per named outline, and
 * measures each against a volume and half size worked out by hand. The helpers at the top reduce a
 * mesh to a face normal, an enclosed volume and a watertightness verdict, and the tests combine
 * them. Flat meshes enclose nothing, so they are compared with a known front direction instead.
 * The last two tests pin how lathed normals behave at creases and that extrusion does not depend
 * on the winding of its outline.
 */
#include "engine/assets/meshes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <tuple>

#include "engine/assets/outlines.h"

namespace tb {
namespace {

// The index t is the position of the triangle's first entry in the index list, so callers step it
// by 3. The result is not normalized: its length is twice the triangle's area, so only its
// direction or the sign of a dot product should be used.
Vec3 faceNormal(const Mesh& m, std::size_t t) {
    const Vec3 a = m.vertices[m.indices[t]], b = m.vertices[m.indices[t + 1]], c = m.vertices[m.indices[t + 2]];
    return cross(b - a, c - a);
}

// Volume enclosed with the front faces outward (positive when they all face out).
float signedVolume(const Mesh& m) {
    // Each triangle spans a tetrahedron with the origin whose signed volume is a sixth of the
    // triple product. On a closed surface the parts outside the mesh cancel, so the sum is the
    // enclosed volume. On an open surface the result would depend on where the origin lies.
    float v = 0.0f;
    for (std::size_t t = 0; t < m.indices.size(); t += 3)
        v += dot(m.vertices[m.indices[t]], cross(m.vertices[m.indices[t + 1]], m.vertices[m.indices[t + 2]]));
    return v / 6.0f;
}

// Every edge (welded by exact position: seams repeat their vertices
// exactly) is used once in each direction: the surface is closed and all
// its triangles agree on which side is the front.
bool closedAndConsistent(const Mesh& m) {
    using Key = std::tuple<float, float, float>;
    // Numbers each distinct position in order of first appearance. A position seen before keeps
    // its number, because emplace leaves an existing entry alone.
    std::map<Key, int> ids;
    auto id = [&](Vec3 p) {
        const Key k{p.x + 0.0f, p.y + 0.0f, p.z + 0.0f};   // + 0 folds -0 into 0
        return ids.emplace(k, static_cast<int>(ids.size())).first->second;
    };
    std::map<std::pair<int, int>, int> directed;
    for (std::size_t t = 0; t < m.indices.size(); t += 3)
        for (int e = 0; e < 3; ++e) {
            const int a = id(m.vertices[m.indices[t + static_cast<std::size_t>(e)]]);
            const int b = id(m.vertices[m.indices[t + static_cast<std::size_t>((e + 1) % 3)]]);
            // Two corners at the same position mean a collapsed triangle, which fails the whole
            // mesh.
            if (a == b) return false;
            ++directed[{a, b}];
        }
    for (const auto& [edge, count] : directed) {
        if (count != 1) return false;
        // A missing reverse edge is a hole. Two neighbours with opposite winding fail earlier,
        // since they walk their shared edge in the same direction and its count becomes 2.
        auto back = directed.find({edge.second, edge.first});
        if (back == directed.end() || back->second != 1) return false;
    }
    return true;
}

// A unit-size box rounded by r: core, face slabs, edge quarter-cylinders, corner eighth-spheres.
float roundedBoxVolume(float side, float r) {
    // With side 1 and r 0.2 the core side is 0.6, giving 0.216 + 0.432 + 0.226 + 0.034, about
    // 0.908. With r 0.5 the core vanishes and only the sphere term is left.
    const float a = side - 2 * r, pi = 3.14159265f;
    return a * a * a + 6 * a * a * r + 3 * pi * r * r * a + 4.0f / 3 * pi * r * r * r;
}

// One row of the closed mesh table. The mesh is made by a function so that it is built inside the
// loop, under the trace that names the case.
struct ClosedCase {
    std::string name;
    std::function<Mesh()> make;
    float volume;          // expected enclosed volume (faceting makes it a little smaller)
    Vec3 extents;          // expected half size of the bounds
    bool convex;           // every face points away from the centre
};

TEST(Meshes, ClosedMeshesAreValidWithOutwardFacesAndUnitNormals) {
    const float pi = 3.14159265f;
    std::vector<ClosedCase> cases = {
        {"cube", [] { return cubeMesh(); }, 1.0f, {0.5f, 0.5f, 0.5f}, true},
        {"box", [] { return cubeMesh({2, 1, 0.5f}); }, 1.0f, {1, 0.5f, 0.25f}, true},
        {"rounded cube", [] { return cubeMesh({1, 1, 1}, 0.2f, 4); }, roundedBoxVolume(1.0f, 0.2f), {0.5f, 0.5f, 0.5f}, true},
        {"fully rounded cube", [] { return cubeMesh({1, 1, 1}, 0.5f, 6); }, 4.0f / 3 * pi * 0.125f, {0.5f, 0.5f, 0.5f}, true},
        {"sphere", [] { return sphereMesh(); }, 4.0f / 3 * pi * 0.125f, {0.5f, 0.5f, 0.5f}, true},
        {"cylinder", [] { return cylinderMesh(); }, pi * 0.25f * 2, {0.5f, 1, 0.5f}, true},
        {"capsule", [] { return capsuleMesh(); }, pi * 0.25f * 1 + 4.0f / 3 * pi * 0.125f, {0.5f, 1, 0.5f}, true},
        {"cone", [] { return coneMesh(); }, pi * 0.25f / 3, {0.5f, 0.5f, 0.5f}, true},
        {"torus", [] { return torusMesh(0.4f, 0.1f); }, 2 * pi * pi * 0.4f * 0.01f, {0.5f, 0.1f, 0.5f}, false},
    };
    for (std::string_view name : outlineNames()) {
        const Outline o = outlineByName(name);
        Vec2 hi{};
        for (Vec2 p : o) hi = {std::max(hi.x, std::fabs(p.x)), std::max(hi.y, std::fabs(p.y))};
        // The outline is captured by value because the lambda runs after this loop's variable is
        // gone. Taking the largest absolute coordinate as the half size relies on the outline
        // being centred on the origin.
        cases.push_back({"extruded " + std::string(name), [o] { return extrudeMesh(o, 0.2f); },
                         signedArea(o) * 0.2f, {hi.x, hi.y, 0.1f}, false});
    }
    for (const ClosedCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Mesh m = c.make();
        // These are ASSERTs because the loops below index normals, uv and vertices with the same
        // numbers, and a size mismatch would read out of range.
        ASSERT_TRUE(m.valid());
        ASSERT_FALSE(m.indices.empty());
        ASSERT_EQ(m.normals.size(), m.vertices.size());
        ASSERT_EQ(m.uv.size(), m.vertices.size());
        for (std::size_t i = 0; i < m.normals.size(); ++i) {
            EXPECT_NEAR(length(m.normals[i]), 1.0f, 1e-4f);
            EXPECT_GE(m.uv[i].x, 0.0f);
            EXPECT_LE(m.uv[i].x, 1.0f);
            EXPECT_GE(m.uv[i].y, 0.0f);
            EXPECT_LE(m.uv[i].y, 1.0f);
        }
        EXPECT_TRUE(closedAndConsistent(m));
        const float v = signedVolume(m);
        EXPECT_GT(v, 0.0f);
        // The 4% margin absorbs the volume that flat facets cut off a curved surface.
        EXPECT_NEAR(v, c.volume, c.volume * 0.04f);
        for (std::size_t t = 0; t < m.indices.size(); t += 3) {
            const Vec3 f = faceNormal(m, t);
            // The shading normals agree with the face they belong to.
            for (int k = 0; k < 3; ++k) EXPECT_GT(dot(f, m.normals[m.indices[t + static_cast<std::size_t>(k)]]), 0.0f);
            // The shapes are centred on the origin, so on a convex one each face normal points the
            // same way as the face's centroid. A torus breaks this on its inner side, where
            // outward means towards the axis.
            if (c.convex) {
                const Vec3 centroid = (m.vertices[m.indices[t]] + m.vertices[m.indices[t + 1]] + m.vertices[m.indices[t + 2]]) / 3.0f;
                EXPECT_GT(dot(f, centroid), 0.0f);
            }
        }
        const Bounds& b = m.bounds();
        EXPECT_NEAR(b.center.x, 0.0f, 1e-3f);
        EXPECT_NEAR(b.center.y, 0.0f, 1e-3f);
        EXPECT_NEAR(b.center.z, 0.0f, 1e-3f);
        EXPECT_NEAR(b.extents.x, c.extents.x, 1e-3f);
        EXPECT_NEAR(b.extents.y, c.extents.y, 1e-3f);
        EXPECT_NEAR(b.extents.z, c.extents.z, 1e-3f);
    }
}

TEST(Meshes, FlatMeshesFaceTheirSide) {
    struct Case {
        std::string name;
        Mesh mesh;
        Vec3 front;
        Vec3 extents;
        std::size_t vertices;
    };
    // The plane has 5 by 2 cells, hence 6 by 3 vertices, and its 10 by 4 size gives half sizes 5
    // and 2.
    Case cases[] = {
        {"plane", planeMesh(10, 4, 5, 2), {0, 1, 0}, {5, 0, 2}, 6u * 3u},
        {"quad", quadMesh(2, 1), {0, 0, -1}, {1, 0.5f, 0}, 4u},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.mesh.valid());
        EXPECT_EQ(c.mesh.vertices.size(), c.vertices);
        for (std::size_t t = 0; t < c.mesh.indices.size(); t += 3) EXPECT_GT(dot(faceNormal(c.mesh, t), c.front), 0.0f);
        for (Vec3 n : c.mesh.normals) EXPECT_EQ(n, c.front);
        EXPECT_NEAR(c.mesh.bounds().extents.x, c.extents.x, 1e-5f);
        EXPECT_NEAR(c.mesh.bounds().extents.y, c.extents.y, 1e-5f);
        EXPECT_NEAR(c.mesh.bounds().extents.z, c.extents.z, 1e-5f);
    }
    // The plane's grid runs row by row from -Z, each row from -X.
    const Mesh plane = planeMesh(10, 4, 5, 2);
    EXPECT_EQ(plane.vertices.front(), (Vec3{-5, 0, -2}));
    // Five cells across a width of 10 are 2 apart, so the second vertex is at -5 + 2 = -3.
    EXPECT_EQ(plane.vertices[1], (Vec3{-3, 0, -2}));
    EXPECT_EQ(plane.vertices.back(), (Vec3{5, 0, 2}));
    EXPECT_EQ(plane.indices.size(), 5u * 2u * 6u);
}

TEST(Meshes, LatheKeepsCreasesSharpAndSmoothsGentleBends) {
    // A cylinder's rim is a right angle: the side normals stay horizontal.
    const Mesh cyl = cylinderMesh();
    for (std::size_t i = 0; i < cyl.vertices.size(); ++i) {
        const Vec3 n = cyl.normals[i];
        // Each normal must be either horizontal or vertical. Smoothing across the rim would give a
        // slanted one, with y near 0.7.
        EXPECT_TRUE(std::fabs(n.y) < 1e-5f || std::fabs(std::fabs(n.y) - 1.0f) < 1e-5f) << i;
    }
    // A sphere's normals point straight out of its centre.
    const Mesh s = sphereMesh(2.0f);
    for (std::size_t i = 0; i < s.vertices.size(); ++i)
        EXPECT_GT(dot(s.normals[i], normalized(s.vertices[i])), 0.999f) << i;
    // A degenerate profile gives an empty but valid mesh.
    const Vec2 one[] = {{1, 0}};
    // A single profile point has no segment to sweep around the axis.
    EXPECT_TRUE(latheMesh(one).valid());
    EXPECT_TRUE(latheMesh(one).indices.empty());
}

TEST(Meshes, ExtrusionAcceptsEitherWinding) {
    Outline o = starOutline();
    const Mesh a = extrudeMesh(o, 0.5f);
    // Reversing the points flips the sign of the outline's area, so an extrusion that trusted the
    // given order would come out inside out with a negative volume.
    std::reverse(o.begin(), o.end());
    const Mesh b = extrudeMesh(o, 0.5f);
    EXPECT_NEAR(signedVolume(a), signedVolume(b), 1e-5f);
    EXPECT_GT(signedVolume(b), 0.0f);
    EXPECT_TRUE(closedAndConsistent(b));
}

}  // namespace
}  // namespace tb
