/*
 * Generates the basic meshes, with positions, normals and texture coordinates, through one
 * MeshBuilder per mesh. Sphere, cylinder, capsule, cone and torus each describe a 2D profile (x is
 * the radius, y the height) that latheMesh revolves around the Y axis. The lathe and the sides of
 * an extrusion take their normals from polylineNormals, which relies on the direction of travel to
 * face outwards. Cube, plane and quad place their vertices directly. In all but the extrusion's
 * caps the winding is derived from the normals, so a wrong normal also turns a triangle over.
 */
#include "engine/assets/meshes.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/assets/outlines.h"

namespace tb {
namespace {


// Collects vertices and triangles; every triangle is wound so that its front
// agrees with its vertices' normals (clockwise seen from the front), and
// triangles without area are dropped.
class MeshBuilder {
public:
    // Adds to the three arrays together, so one index addresses a vertex's position, normal and
    // texture coordinate. The normal need not have unit length.
    std::uint32_t vertex(Vec3 position, Vec3 normal, Vec2 uv) {
        mesh_.vertices.push_back(position);
        mesh_.normals.push_back(normalized(normal));
        mesh_.uv.push_back(uv);
        return static_cast<std::uint32_t>(mesh_.vertices.size() - 1);
    }

    void triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        const Vec3 pa = mesh_.vertices[a], pb = mesh_.vertices[b], pc = mesh_.vertices[c];
        const Vec3 front = cross(pb - pa, pc - pa);
        // Lathe quads that touch the axis have two corners in one place; this drops the empty half
        // and keeps the other.
        if (sqrLength(front) == 0.0f) return;
        const Vec3 wanted = mesh_.normals[a] + mesh_.normals[b] + mesh_.normals[c];
        // Swapping two corners reverses the winding when the face points against the sum of its
        // corner normals.
        if (dot(front, wanted) < 0.0f) std::swap(b, c);
        mesh_.indices.insert(mesh_.indices.end(), {a, b, c});
    }

    // A triangle wound exactly as given (for caps whose winding is known).
    void triangleAsIs(std::uint32_t a, std::uint32_t b, std::uint32_t c) { mesh_.indices.insert(mesh_.indices.end(), {a, b, c}); }

    // Corners in order around the quad.
    void quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
        // Splits along the a-c diagonal. Each half is tested by itself, so a collapsed one does
        // not affect the other.
        triangle(a, b, c);
        triangle(a, c, d);
    }

    // Moves the mesh out, so the builder must not be used afterwards.
    Mesh finish(std::string name) {
        mesh_.name = std::move(name);
        mesh_.changed();
        return std::move(mesh_);
    }

private:
    Mesh mesh_;
};

// Per-segment normals of a polyline (2D, facing the right-hand side of
// travel), with the normal at each end of a segment averaged with its
// neighbour's where the corner is gentler than the crease angle.
struct SegmentNormals {
    Vec2 start, end;
};

// Needs at least two points, because the segment count is the size minus one. A closed line must
// repeat its first point at the end.
std::vector<SegmentNormals> polylineNormals(const std::vector<Vec2>& points, bool closed, float creaseDegrees) {
    const std::size_t segments = points.size() - 1;
    std::vector<Vec2> flat(segments);
    for (std::size_t i = 0; i < segments; ++i) {
        const Vec2 d = points[i + 1] - points[i];
        // The direction turned clockwise: travelling up (0, 1) gives (1, 0). Profiles drawn bottom
        // to top and counter-clockwise outlines therefore get outward normals.
        flat[i] = normalized(Vec2{d.y, -d.x});
    }
    const float creaseCos = std::cos(creaseDegrees * kPi / 180.0f);
    // Compares cosines, so a larger dot product means a gentler corner. Past the crease angle the
    // segment keeps its own normal `b`, which makes a hard edge.
    auto joined = [&](Vec2 a, Vec2 b) { return dot(a, b) >= creaseCos ? normalized(a + b) : b; };
    std::vector<SegmentNormals> out(segments);
    for (std::size_t i = 0; i < segments; ++i) {
        const bool hasPrev = i > 0 || closed, hasNext = i + 1 < segments || closed;
        // The indices wrap around for closed lines; on an open line the flags above keep the
        // wrapped neighbours from being used.
        const Vec2 prev = flat[(i + segments - 1) % segments], next = flat[(i + 1) % segments];
        out[i].start = hasPrev ? joined(prev, flat[i]) : flat[i];
        out[i].end = hasNext ? joined(next, flat[i]) : flat[i];
    }
    return out;
}

// Near-identical neighbours would form segments without a direction, and so without a normal. A
// last point equal to the first is kept, and the callers deal with it.
std::vector<Vec2> withoutRepeats(std::span<const Vec2> points) {
    std::vector<Vec2> out;
    for (Vec2 p : points)
        if (out.empty() || distance(out.back(), p) > 1e-7f) out.push_back(p);
    return out;
}

}  // namespace

Mesh cubeMesh(Vec3 size, float edgeRadius, int edgeSegments) {
    // A negative size counts as its absolute value.
    const float half[3] = {std::fabs(size.x) * 0.5f, std::fabs(size.y) * 0.5f, std::fabs(size.z) * 0.5f};
    // Limited to the smallest half extent so opposite roundings cannot overlap. At that limit, a
    // cube with equal sides becomes a sphere.
    const float r = std::clamp(edgeRadius, 0.0f, std::min({half[0], half[1], half[2]}));
    const int seg = r > 0.0f ? std::clamp(edgeSegments, 1, 32) : 0;
    // Grid coordinates along one axis: the flat middle plus, when rounded,
    // `seg` steps over each rounded edge spaced for even angles.
    auto axisStops = [&](float h) {
        std::vector<float> stops;
        // For h = 0.5, r = 0.12 and four segments the flat part ends at 0.38, followed by about
        // 0.404, 0.430, 0.460 and 0.5, mirrored on the negative side: ten stops in all.
        const float inner = h - r;
        if (seg == 0) return std::vector<float>{-h, h};
        for (int j = seg; j >= 0; --j)
            stops.push_back(j == seg ? -h : -(inner + r * std::tan(static_cast<float>(j) / static_cast<float>(seg) * kPi / 4.0f)));
        for (int j = 0; j <= seg; ++j) {
            const float v = j == seg ? h : inner + r * std::tan(static_cast<float>(j) / static_cast<float>(seg) * kPi / 4.0f);
            // When the rounding uses up the whole half extent, the flat part has no width and both
            // halves meet at 0; this skips the second copy.
            if (v > stops.back() + 1e-7f) stops.push_back(v);
        }
        return stops;
    };
    MeshBuilder b;
    for (int axis = 0; axis < 3; ++axis)
        for (float sign : {-1.0f, 1.0f}) {
            // The two other axes in cyclic order, spanning the face that `axis` points out of.
            const int ua = (axis + 1) % 3, va = (axis + 2) % 3;
            const std::vector<float> us = axisStops(half[ua]), vs = axisStops(half[va]);
            std::vector<std::uint32_t> ids;
            for (float v : vs)
                for (float u : us) {
                    float p[3];
                    p[axis] = sign * half[axis];
                    p[ua] = u;
                    p[va] = v;
                    float n[3] = {0, 0, 0};
                    n[axis] = sign;
                    Vec3 position{p[0], p[1], p[2]}, normal{n[0], n[1], n[2]};
                    if (r > 0.0f) {
                        // The nearest point of a box shrunk by r. The surface lies r away from it,
                        // along the normal. For a unit cube with r = 0.12 the grid corner at 0.5
                        // has its inner point at 0.38 and moves to about 0.449 on each axis;
                        // points on the flat middle stay put.
                        const Vec3 inner{std::clamp(p[0], -(half[0] - r), half[0] - r), std::clamp(p[1], -(half[1] - r), half[1] - r),
                                         std::clamp(p[2], -(half[2] - r), half[2] - r)};
                        normal = normalized(position - inner);
                        position = inner + normal * r;
                    }
                    // Uses the grid position from before the rounding, so a face still covers
                    // 0..1. An axis of zero size gets 0.5 instead of a division by zero.
                    const Vec2 uv{half[ua] > 0 ? (u + half[ua]) / (2 * half[ua]) : 0.5f,
                                  half[va] > 0 ? (v + half[va]) / (2 * half[va]) : 0.5f};
                    ids.push_back(b.vertex(position, normal, uv));
                }
            const std::size_t w = us.size();
            // Vertices were stored row by row, w to a row, so j * w + i addresses column i of row
            // j.
            for (std::size_t j = 0; j + 1 < vs.size(); ++j)
                for (std::size_t i = 0; i + 1 < w; ++i)
                    b.quad(ids[j * w + i], ids[j * w + i + 1], ids[(j + 1) * w + i + 1], ids[(j + 1) * w + i]);
        }
    return b.finish(r > 0.0f ? "rounded cube" : "cube");
}

Mesh latheMesh(std::span<const Vec2> profileIn, int segments, float creaseDegrees) {
    std::vector<Vec2> profile = withoutRepeats(profileIn);
    MeshBuilder b;
    // Fewer than two distinct points span no surface, and the result is an empty mesh.
    if (profile.size() < 2) return b.finish("lathe");
    const bool closed = profile.size() > 2 && distance(profile.front(), profile.back()) <= 1e-6f;
    // Snaps the end onto the start, so the first and last rings coincide exactly.
    if (closed) profile.back() = profile.front();
    const int around = std::clamp(segments, 3, 512);
    std::vector<SegmentNormals> normals = polylineNormals(profile, closed, creaseDegrees);
    // Where an open profile meets the axis, the surface joins its own mirror
    // image: smooth there (unless creased, like a cone's tip) means along the axis.
    if (!closed) {
        const float creaseCos = std::cos(creaseDegrees * kPi / 180.0f);
        auto onAxis = [&](Vec2& n) {
            const Vec2 mirror{-n.x, n.y};
            // Near a sphere's lower pole a normal just off vertical becomes (0, -1). A cone of
            // radius 0.5 and height 1 has about (0.89, 0.45) at its tip; the dot product with its
            // mirror is -0.6, so with a crease of 30 degrees the slanted normal stays.
            if (dot(n, mirror) >= creaseCos && n.y != 0.0f) n = {0.0f, n.y > 0.0f ? 1.0f : -1.0f};
        };
        if (std::fabs(profile.front().x) <= 1e-7f) onAxis(normals.front().start);
        if (std::fabs(profile.back().x) <= 1e-7f) onAxis(normals.back().end);
    }
    std::vector<float> travelled{0.0f};
    for (std::size_t i = 1; i < profile.size(); ++i) travelled.push_back(travelled.back() + distance(profile[i - 1], profile[i]));
    // v follows the distance along the profile: a cylinder of radius 0.5 and height 1 has stops at
    // 0, 0.5, 1.5 and 2, so v is 0, 0.25, 0.75 and 1. The lower bound prevents a division by zero.
    const float total = std::max(travelled.back(), 1e-9f);
    auto ring = [&](Vec2 p, Vec2 n, float v) {
        std::vector<std::uint32_t> ids;
        // One column more than there are segments: the last shares its position with the first but
        // carries u = 1, so the texture does not run backwards across the seam.
        for (int j = 0; j <= around; ++j) {
            // The last column repeats the first exactly, so the seam is watertight.
            const float a = 2.0f * kPi * static_cast<float>(j % around) / static_cast<float>(around);
            const float c = std::cos(a), s = std::sin(a);
            ids.push_back(b.vertex({p.x * c, p.y, p.x * s}, {n.x * c, n.y, n.x * s},
                                   {static_cast<float>(j) / static_cast<float>(around), v}));
        }
        return ids;
    };
    for (std::size_t i = 0; i + 1 < profile.size(); ++i) {
        // Each segment makes its own two rings, so neighbouring segments can keep different
        // normals where they meet, which is what makes a crease visible.
        const std::vector<std::uint32_t> lo = ring(profile[i], normals[i].start, travelled[i] / total);
        const std::vector<std::uint32_t> hi = ring(profile[i + 1], normals[i].end, travelled[i + 1] / total);
        for (int j = 0; j < around; ++j) {
            const auto k = static_cast<std::size_t>(j);
            b.quad(lo[k], lo[k + 1], hi[k + 1], hi[k]);
        }
    }
    return b.finish("lathe");
}

Mesh sphereMesh(float radius, int longitudeSegments, int latitudeSegments) {
    std::vector<Vec2> profile;
    const int rings = std::clamp(latitudeSegments, 2, 256);
    for (int i = 0; i <= rings; ++i) {
        const float phi = kPi * static_cast<float>(i) / static_cast<float>(rings);
        // Runs from the bottom pole to the top one, the direction that makes the normals face
        // outwards.
        profile.push_back({radius * std::sin(phi), -radius * std::cos(phi)});
    }
    // sin(pi) is not exactly zero in floating point. The ends must lie on the axis for the pole
    // normals to be straightened and the empty triangles dropped.
    profile.front().x = profile.back().x = 0.0f;
    Mesh m = latheMesh(profile, longitudeSegments, 90.0f);
    m.name = "sphere";
    return m;
}

Mesh cylinderMesh(float radius, float height, int segments) {
    const float h = height * 0.5f;
    // Bottom cap, side, top cap. The rims turn by 90 degrees, so they stay hard for any crease
    // angle below that.
    const Vec2 profile[] = {{0, -h}, {radius, -h}, {radius, h}, {0, h}};
    Mesh m = latheMesh(profile, segments);
    m.name = "cylinder";
    return m;
}

Mesh capsuleMesh(float radius, float height, int segments, int capRings) {
    // Half the length of the straight part, as the height includes both caps: height 2 and radius
    // 0.5 leave 0.5. A height of two radii or less gives a sphere.
    const float straight = std::max(height * 0.5f - radius, 0.0f);
    const int rings = std::clamp(capRings, 1, 128);
    std::vector<Vec2> profile;
    for (int i = 0; i <= rings; ++i) {
        const float phi = 0.5f * kPi * static_cast<float>(i) / static_cast<float>(rings);
        profile.push_back({radius * std::sin(phi), -straight - radius * std::cos(phi)});
    }
    // The step from the lower equator to this loop's first point forms the straight side. If that
    // has no length the two points coincide, and latheMesh drops one.
    for (int i = 0; i <= rings; ++i) {
        const float phi = 0.5f * kPi * (1.0f + static_cast<float>(i) / static_cast<float>(rings));
        profile.push_back({radius * std::sin(phi), straight - radius * std::cos(phi)});
    }
    profile.front().x = profile.back().x = 0.0f;
    Mesh m = latheMesh(profile, segments, 90.0f);
    m.name = "capsule";
    return m;
}

Mesh coneMesh(float radius, float height, int segments) {
    const float h = height * 0.5f;
    const Vec2 profile[] = {{0, -h}, {radius, -h}, {0, h}};
    Mesh m = latheMesh(profile, segments);
    m.name = "cone";
    return m;
}

Mesh torusMesh(float radius, float tubeRadius, int segments, int tubeSegments) {
    std::vector<Vec2> profile;
    const int n = std::clamp(tubeSegments, 3, 256);
    for (int i = 0; i <= n; ++i) {
        // The remainder makes the last point equal the first exactly, so latheMesh sees a closed
        // profile.
        const float a = 2.0f * kPi * static_cast<float>(i % n) / static_cast<float>(n);
        profile.push_back({radius + tubeRadius * std::cos(a), tubeRadius * std::sin(a)});
    }
    Mesh m = latheMesh(profile, segments, 90.0f);
    m.name = "torus";
    return m;
}

Mesh planeMesh(float width, float depth, int subdivisionsX, int subdivisionsZ) {
    const int sx = std::clamp(subdivisionsX, 1, 1024), sz = std::clamp(subdivisionsZ, 1, 1024);
    MeshBuilder b;
    for (int z = 0; z <= sz; ++z)
        for (int x = 0; x <= sx; ++x) {
            const float u = static_cast<float>(x) / static_cast<float>(sx), v = static_cast<float>(z) / static_cast<float>(sz);
            b.vertex({(u - 0.5f) * width, 0.0f, (v - 0.5f) * depth}, {0, 1, 0}, {u, v});
        }
    // Must match the order in which the loop above adds vertices: row by row along x, sx + 1 to a
    // row. With two subdivisions in x, id(0, 1) is 3.
    const auto id = [&](int x, int z) { return static_cast<std::uint32_t>(z * (sx + 1) + x); };
    for (int z = 0; z < sz; ++z)
        for (int x = 0; x < sx; ++x) b.quad(id(x, z), id(x + 1, z), id(x + 1, z + 1), id(x, z + 1));
    return b.finish("plane");
}

Mesh quadMesh(float width, float height) {
    MeshBuilder b;
    const float w = width * 0.5f, h = height * 0.5f;
    // The quad faces -Z.
    const Vec3 n{0, 0, -1};
    // The arguments may be evaluated in any order, which is harmless because each call returns the
    // index of its own vertex.
    b.quad(b.vertex({-w, -h, 0}, n, {0, 0}), b.vertex({w, -h, 0}, n, {1, 0}), b.vertex({w, h, 0}, n, {1, 1}),
           b.vertex({-w, h, 0}, n, {0, 1}));
    return b.finish("quad");
}

Mesh extrudeMesh(std::span<const Vec2> outlineIn, float depth, float creaseDegrees) {
    std::vector<Vec2> outline = withoutRepeats(outlineIn);
    // Accepts outlines that repeat their first point; the cap triangulation works on the open
    // form.
    if (outline.size() > 1 && distance(outline.front(), outline.back()) <= 1e-7f) outline.pop_back();
    MeshBuilder b;
    if (outline.size() < 3) return b.finish("extrusion");
    // Counter-clockwise order is what makes the side normals point outwards and the cap winding
    // below correct.
    if (signedArea(outline) < 0.0f) std::reverse(outline.begin(), outline.end());
    const float front = -depth * 0.5f, back = depth * 0.5f;
    Vec2 lo = outline[0], hi = outline[0];
    for (Vec2 p : outline) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    // The bounding box maps the caps to 0..1 in texture space; the lower bound prevents a division
    // by zero for a flat outline.
    const Vec2 span{std::max(hi.x - lo.x, 1e-9f), std::max(hi.y - lo.y, 1e-9f)};
    const std::vector<int> triangles = triangulate(outline);
    for (float z : {front, back}) {
        std::vector<std::uint32_t> ids;
        for (Vec2 p : outline)
            ids.push_back(b.vertex({p.x, p.y, z}, {0, 0, z < 0 ? -1.0f : 1.0f}, {(p.x - lo.x) / span.x, (p.y - lo.y) / span.y}));
        // The triangles run counter-clockwise in XY, whose front is +Z: the
        // back cap keeps them, the front cap turns them over.
        for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
            const std::uint32_t i0 = ids[static_cast<std::size_t>(triangles[t])];
            const std::uint32_t i1 = ids[static_cast<std::size_t>(triangles[t + 1])];
            const std::uint32_t i2 = ids[static_cast<std::size_t>(triangles[t + 2])];
            if (z < 0) b.triangleAsIs(i0, i2, i1);
            else b.triangleAsIs(i0, i1, i2);
        }
    }
    // The closing point goes into a copy, since polylineNormals expects the first point repeated
    // while the caps use the outline without it.
    std::vector<Vec2> loop = outline;
    loop.push_back(outline.front());
    const std::vector<SegmentNormals> normals = polylineNormals(loop, true, creaseDegrees);
    float perimeter = 0.0f;
    for (std::size_t i = 0; i + 1 < loop.size(); ++i) perimeter += distance(loop[i], loop[i + 1]);
    float travelled = 0.0f;
    for (std::size_t i = 0; i + 1 < loop.size(); ++i) {
        const Vec2 a = loop[i], c = loop[i + 1];
        // u follows the perimeter: on a unit square the second side runs from 0.25 to 0.5.
        const float u0 = travelled / perimeter;
        travelled += distance(a, c);
        const float u1 = travelled / perimeter;
        const Vec3 na{normals[i].start.x, normals[i].start.y, 0}, nc{normals[i].end.x, normals[i].end.y, 0};
        // The sides get their own vertices instead of sharing the caps', so the edge between cap
        // and side stays hard.
        b.quad(b.vertex({a.x, a.y, front}, na, {u0, 0}), b.vertex({c.x, c.y, front}, nc, {u1, 0}),
               b.vertex({c.x, c.y, back}, nc, {u1, 1}), b.vertex({a.x, a.y, back}, na, {u0, 1}));
    }
    return b.finish("extrusion");
}

}  // namespace tb
