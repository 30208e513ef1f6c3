// Ear clipping into triangles, then merging neighbours while the union stays
// convex and small enough (Hertel-Mehlhorn).
#include "engine/physics2d/convex_decomposition.h"

#include <algorithm>
#include <cmath>

namespace tb {
namespace {

// Half the sum of the cross products of successive points, wrapping from the last to the first.
// The result is positive for a counter-clockwise outline and negative for a clockwise one, which
// decomposeConvex uses to pick the winding. The unit square (0,0), (1,0), (1,1), (0,1) sums 0 + 1
// + 1 + 0 = 2 and gives 1.
float signedArea(const std::vector<Vec2>& p) {
    float twice = 0.0f;
    for (std::size_t i = 0; i < p.size(); ++i) twice += cross(p[i], p[(i + 1) % p.size()]);
    return 0.5f * twice;
}

// Without repeated points and without points on a straight line between
// their neighbours.
std::vector<Vec2> cleaned(std::span<const Vec2> outline, float tolerance) {
    std::vector<Vec2> p;
    for (Vec2 v : outline)
        if (p.empty() || distance(v, p.back()) > tolerance) p.push_back(v);
    while (p.size() > 1 && distance(p.front(), p.back()) <= tolerance) p.pop_back();
    bool removed = true;
    // Removing a point gives its neighbours new corners, so the scan starts over until a full pass
    // removes nothing.
    while (removed && p.size() >= 3) {
        removed = false;
        for (std::size_t i = 0; i < p.size(); ++i) {
            const Vec2 a = p[(i + p.size() - 1) % p.size()], b = p[i], c = p[(i + 1) % p.size()];
            const float len = distance(a, c);
            // The cross product divided by len is the distance of b from the line through a and c,
            // so this compares that distance with the tolerance without dividing. The first test
            // catches a spike, where a and c nearly coincide and there is no line to measure from.
            if (len <= tolerance || std::fabs(cross(b - a, c - a)) <= tolerance * len) {
                p.erase(p.begin() + static_cast<std::ptrdiff_t>(i));
                removed = true;
                break;
            }
        }
    }
    return p;
}

// Two segments cross when each one's ends lie strictly on opposite sides of the other. Touching
// counts as meeting too: an end exactly on the other segment gives a cross product of zero and
// goes to onSegment.
bool segmentsMeet(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    const float d1 = cross(b - a, c - a), d2 = cross(b - a, d - a);
    const float d3 = cross(d - c, a - c), d4 = cross(d - c, b - c);
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return true;
    // A zero side only puts r on the infinite line through p and q; the box test limits it to the
    // stretch between them.
    auto onSegment = [](Vec2 p, Vec2 q, Vec2 r, float side) {
        return side == 0.0f && std::min(p.x, q.x) <= r.x && r.x <= std::max(p.x, q.x) && std::min(p.y, q.y) <= r.y &&
               r.y <= std::max(p.y, q.y);
    };
    return onSegment(a, b, c, d1) || onSegment(a, b, d, d2) || onSegment(c, d, a, d3) || onSegment(c, d, b, d4);
}

bool isSimple(const std::vector<Vec2>& p) {
    const std::size_t n = p.size();
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 1; j < n; ++j) {
            // Their common point would count as a meeting and reject every outline. The second
            // test covers the closing edge and edge 0; in a triangle every pair is skipped.
            if (j == i + 1 || (i == 0 && j == n - 1)) continue;  // neighbours share a point
            if (segmentsMeet(p[i], p[(i + 1) % n], p[j], p[(j + 1) % n])) return false;
        }
    return true;
}

// Expects a, b, c counter-clockwise. Points on an edge count as inside, so a corner touching the
// cut also blocks an ear.
bool insideTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return cross(b - a, p - a) >= 0.0f && cross(c - b, p - b) >= 0.0f && cross(a - c, p - c) >= 0.0f;
}

// Expects a counter-clockwise piece, given as indices into p. Straight corners pass, since only a
// right turn is refused.
bool isConvex(const std::vector<int>& poly, const std::vector<Vec2>& p) {
    const std::size_t n = poly.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Vec2 a = p[static_cast<std::size_t>(poly[i])];
        const Vec2 b = p[static_cast<std::size_t>(poly[(i + 1) % n])];
        const Vec2 c = p[static_cast<std::size_t>(poly[(i + 2) % n])];
        if (cross(b - a, c - b) < 0.0f) return false;
    }
    return true;
}

// Needs a counter-clockwise outline. Each clip takes one index off the ring, so n points give n -
// 2 triangles: five points give two ears and the remaining ring.
std::vector<std::vector<int>> triangulate(const std::vector<Vec2>& p) {
    std::vector<int> ring(p.size());
    for (std::size_t i = 0; i < p.size(); ++i) ring[i] = static_cast<int>(i);
    std::vector<std::vector<int>> triangles;
    while (ring.size() > 3) {
        bool clipped = false;
        for (std::size_t i = 0; i < ring.size() && !clipped; ++i) {
            const int ia = ring[(i + ring.size() - 1) % ring.size()], ib = ring[i], ic = ring[(i + 1) % ring.size()];
            const Vec2 a = p[static_cast<std::size_t>(ia)], b = p[static_cast<std::size_t>(ib)],
                       c = p[static_cast<std::size_t>(ic)];
            if (cross(b - a, c - b) <= 0.0f) continue;  // reflex corner
            bool empty = true;
            for (int other : ring)
                if (other != ia && other != ib && other != ic && insideTriangle(p[static_cast<std::size_t>(other)], a, b, c))
                    empty = false;
            if (!empty) continue;
            triangles.push_back({ia, ib, ic});
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
        }
        if (!clipped) return {};  // numerically hopeless outline
    }
    triangles.push_back(ring);
    return triangles;
}

// Joins q into p across their shared edge when the result is convex and
// small enough.
bool tryMerge(std::vector<int>& p, const std::vector<int>& q, const std::vector<Vec2>& points, int maxVertices) {
    const std::size_t n = p.size(), m = q.size();
    for (std::size_t a = 0; a < n; ++a) {
        const int i = p[a], j = p[(a + 1) % n];
        for (std::size_t b = 0; b < m; ++b) {
            // Both pieces run counter-clockwise, so an edge going i to j in p goes j to i in q.
            if (q[b] != j || q[(b + 1) % m] != i) continue;
            std::vector<int> merged;
            // With p = {0,1,2} and q = {0,2,3} the shared edge has i = 2 and j = 0. This loop
            // gives 0, 1, 2 and the next adds 3, so the size is n + m - 2 = 4.
            for (std::size_t k = 0; k < n; ++k) merged.push_back(p[(a + 1 + k) % n]);  // j ... i
            for (std::size_t k = 2; k < m; ++k) merged.push_back(q[(b + k) % m]);      // after i, before j
            // p is still untouched here, so a refused merge leaves both pieces as they were.
            if (static_cast<int>(merged.size()) > maxVertices || !isConvex(merged, points)) return false;
            p = std::move(merged);
            return true;
        }
    }
    return false;
}

}  // namespace

std::vector<std::vector<Vec2>> decomposeConvex(std::span<const Vec2> outline, int maxVertices) {
    if (maxVertices < 3) return {};
    float extent = 0.0f;
    for (Vec2 v : outline) {
        if (!std::isfinite(v.x) || !std::isfinite(v.y)) return {};
        extent = std::max({extent, std::fabs(v.x), std::fabs(v.y)});
    }
    // Float spacing grows with the coordinates, so the tolerance does too: an extent of 1000 gives
    // about 0.001. Outlines within one unit of the origin use 1e-6.
    const float tolerance = std::max(extent, 1.0f) * 1e-6f;
    std::vector<Vec2> p = cleaned(outline, tolerance);
    if (p.size() < 3 || std::fabs(signedArea(p)) <= tolerance * tolerance || !isSimple(p)) return {};
    // Ear clipping and the convexity test both read a left turn as convex, so a clockwise outline
    // is turned round first.
    if (signedArea(p) < 0.0f) std::reverse(p.begin(), p.end());

    std::vector<std::vector<int>> pieces = triangulate(p);
    // Starts over after each merge, because a grown piece has new edges to offer. Each merge
    // removes one piece, so the loop ends; if triangulation failed there are no pieces and the
    // result is empty.
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t a = 0; a < pieces.size() && !merged; ++a)
            for (std::size_t b = a + 1; b < pieces.size() && !merged; ++b)
                if (tryMerge(pieces[a], pieces[b], p, maxVertices)) {
                    // b is greater than a, so erasing it does not shift the piece that was just
                    // enlarged.
                    pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(b));
                    merged = true;
                }
    }
    std::vector<std::vector<Vec2>> out;
    for (const std::vector<int>& piece : pieces) {
        std::vector<Vec2>& poly = out.emplace_back();
        for (int i : piece) poly.push_back(p[static_cast<std::size_t>(i)]);
    }
    return out;
}

}  // namespace tb
