/*
 * Generates closed 2D polygons for a set of silhouettes and supplies the polygon helpers that work
 * on them. A shape is either traced point by point along its border or given as overlapping convex
 * parts that radialUnion merges by casting rays from an inner point. Apart from the plain circle
 * and the sharp-cornered square, the shapes finish in normalizedOutline, which makes them
 * counter-clockwise, centres them, scales the longest side to one and drops redundant points. The
 * generators therefore work in whatever scale and winding suits them. A constant table maps names
 * to generators, and nothing is cached, so each lookup builds its polygon anew.
 */
#include "engine/assets/outlines.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace tb {
namespace {

constexpr float kDeg = kDeg2Rad;

Vec2 polar(float radius, float radians) { return {radius * std::cos(radians), radius * std::sin(radians)}; }

// Points of the arc from angle `from` to `to` (degrees, either direction), both ends included.
void appendArc(Outline& out, Vec2 centre, float radius, float from, float to, int segments) {
    // Emits segments + 1 points, so segments must be at least 1 or the fraction becomes 0/0. With
    // from greater than to the arc runs clockwise. Arcs chained end to end repeat the shared
    // point, which normalizedOutline later removes.
    for (int i = 0; i <= segments; ++i)
        out.push_back(centre + polar(radius, (from + (to - from) * static_cast<float>(i) / static_cast<float>(segments)) * kDeg));
}

// ---- Convex parts and their star-shaped union -------------------------------

Outline ellipse(Vec2 c, float rx, float ry, float rotationDegrees = 0.0f, int points = 48) {
    Outline out;
    const float cr = std::cos(rotationDegrees * kDeg), sr = std::sin(rotationDegrees * kDeg);
    for (int i = 0; i < points; ++i) {
        const float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(points);
        const Vec2 p{rx * std::cos(a), ry * std::sin(a)};
        // Rotate about the ellipse's own centre first and translate second; the other order would
        // swing the part around the origin.
        out.push_back(c + Vec2{p.x * cr - p.y * sr, p.x * sr + p.y * cr});
    }
    return out;
}

Outline disc(Vec2 c, float r) { return ellipse(c, r, r); }

Outline box(float x0, float y0, float x1, float y1) { return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}; }

// A bar of `width` from `a` to `b`.
Outline bar(Vec2 a, Vec2 b, float width) {
    const Vec2 d = normalized(b - a);
    // n points to the left of the direction of travel, so the corners below come out clockwise:
    // for a bar along +X they run lower a, upper a, upper b, lower b. radialUnion rewinds its
    // parts, so this does no harm there. The ends must differ, since their difference supplies the
    // direction.
    const Vec2 n = Vec2{-d.y, d.x} * (width * 0.5f);
    return {a - n, a + n, b + n, b - n};
}

Outline counterClockwise(Outline p) {
    if (signedArea(p) < 0.0f) std::reverse(p.begin(), p.end());
    return p;
}

// Where the ray o + t d leaves the convex polygon (counter-clockwise), or a
// negative value when it never is inside ahead of o.
float rayExit(const Outline& part, Vec2 o, Vec2 d) {
    // Clips the ray's parameter range against the half-plane of each edge. For the box from -0.5
    // to 0.5 with o at the origin and d = (1, 0), the right edge gives exit = 0.5, the left edge
    // gives enter = -0.5, and the result is 0.5. As enter does not start at zero, a part wholly
    // behind o yields a negative exit, which callers must treat as a miss.
    float enter = -std::numeric_limits<float>::max(), exit = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < part.size(); ++i) {
        const Vec2 a = part[i], b = part[(i + 1) % part.size()];
        const Vec2 n{b.y - a.y, a.x - b.x};   // outward for counter-clockwise
        // n is not unit length, but that length cancels in num / den, so the result is a distance
        // along d as long as d itself is a unit vector.
        const float num = dot(n, a - o), den = dot(n, d);
        if (std::fabs(den) < 1e-12f) {
            // The ray runs parallel to this edge and o lies on its outer side, so no point of the
            // ray can be inside.
            if (num < 0.0f) return -1.0f;
        } else if (den > 0.0f) {
            exit = std::min(exit, num / den);
        } else {
            enter = std::max(enter, num / den);
        }
    }
    return enter <= exit ? exit : -1.0f;
}

// The outline seen from `centre`: along each of `samples` rays, the farthest
// point where the ray leaves one of the convex parts. Exact for unions that
// are star-shaped about the centre; other unions get their hidden notches filled.
Outline radialUnion(Vec2 centre, std::vector<Outline> parts, int samples = 360) {
    // rayExit tells entering from leaving by the edge normals, so a clockwise part would swap the
    // two. The parts are taken by value so they can be rewound here.
    for (Outline& p : parts) p = counterClockwise(std::move(p));
    Outline out;
    for (int i = 0; i < samples; ++i) {
        // The default is one ray per degree, in rising angle, so the result is already
        // counter-clockwise. A part's corner that falls between two rays is cut straight across.
        const float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(samples);
        const Vec2 d{std::cos(a), std::sin(a)};
        // Starting at zero discards misses and parts behind the centre. A ray that hits nothing
        // adds no point, so the centre should lie inside the union. Taking the maximum also means
        // the order of the parts does not matter.
        float far = 0.0f;
        for (const Outline& p : parts) far = std::max(far, rayExit(p, centre, d));
        if (far > 0.0f) out.push_back(centre + d * far);
    }
    // Rays along a straight side leave many points on one line; normalizing strips them again.
    return normalizedOutline(out);
}

// ---- Named table -------------------------------------------------------------

struct NamedOutline {
    std::string_view name;
    // Takes no arguments. A function pointer does not carry default arguments, so generators with
    // parameters need the small wrappers below.
    Outline (*make)();
};

Outline makeCircle() { return circleOutline(); }
Outline makeStar() { return starOutline(); }
Outline makeSquare() { return squareOutline(0.12f); }
Outline makeFlower() { return flowerOutline(); }

// The row order is the order outlineNames reports, and outlineByName takes the first match, so
// names should be unique. The array size is deduced, so a new row reaches kNames without further
// edits.
constexpr std::array kNamed{
    NamedOutline{"circle", makeCircle},          NamedOutline{"butterfly", butterflyOutline},
    NamedOutline{"ice-cream", iceCreamConeOutline}, NamedOutline{"bear-face", bearFaceOutline},
    NamedOutline{"popsicle", popsicleOutline},   NamedOutline{"hairband", hairbandOutline},
    NamedOutline{"heart", heartOutline},         NamedOutline{"fish", fishOutline},
    NamedOutline{"pineapple", pineappleOutline}, NamedOutline{"unicorn", unicornOutline},
    NamedOutline{"fries", friesOutline},         NamedOutline{"duck", duckOutline},
    NamedOutline{"star", makeStar},              NamedOutline{"sundae", sundaeOutline},
    NamedOutline{"kitty", kittyOutline},         NamedOutline{"crown", crownOutline},
    NamedOutline{"square", makeSquare},          NamedOutline{"triangle", triangleOutline},
    NamedOutline{"hexagon", hexagonOutline},     NamedOutline{"octagon", octagonOutline},
    NamedOutline{"diamond", diamondOutline},     NamedOutline{"flower", makeFlower},
    NamedOutline{"cloud", cloudOutline},         NamedOutline{"drop", dropOutline},
    NamedOutline{"moon", moonOutline},           NamedOutline{"umbrella", umbrellaOutline},
};

// Copies the names at compile time into an array of their own, because outlineNames hands out a
// contiguous span of names and the table interleaves them with pointers.
constexpr auto kNames = [] {
    std::array<std::string_view, kNamed.size()> names{};
    for (std::size_t i = 0; i < kNamed.size(); ++i) names[i] = kNamed[i].name;
    return names;
}();

}  // namespace

// ---- Basic shapes ------------------------------------------------------------

Outline circleOutline(int points) {
    Outline out;
    const int n = std::max(points, 3);
    // Not normalized: the radius of 0.5 gives unit bounds when n is a multiple of four. With n = 3
    // the bounds are only 0.75 by about 0.87 and off centre.
    for (int i = 0; i < n; ++i) out.push_back(polar(0.5f, 2.0f * kPi * static_cast<float>(i) / static_cast<float>(n)));
    return out;
}

// The first corner points straight up before rotation. The hexagon's 30 degrees and the octagon's
// 22.5 are half a step each, which puts a flat side on top instead of a corner.
Outline regularPolygonOutline(int sides, float rotationDegrees) {
    Outline out;
    const int n = std::max(sides, 3);
    for (int i = 0; i < n; ++i)
        out.push_back(polar(1.0f, (90.0f + rotationDegrees + 360.0f * static_cast<float>(i) / static_cast<float>(n)) * kDeg));
    return normalizedOutline(out);
}

Outline squareOutline(float cornerRadius) {
    const float r = std::clamp(cornerRadius, 0.0f, 0.5f);
    // Zero-radius arcs would stack nine equal points on each corner, so the sharp square is
    // returned directly.
    if (r <= 0.0f) return box(-0.5f, -0.5f, 0.5f, 0.5f);
    Outline out;
    // h is the offset of the arc centres. At the largest radius, 0.5, h is 0, the four arcs share
    // one centre and the square becomes a circle; below that, the gaps between arcs form the
    // straight sides.
    const float h = 0.5f - r;
    appendArc(out, {h, -h}, r, -90, 0, 8);
    appendArc(out, {h, h}, r, 0, 90, 8);
    appendArc(out, {-h, h}, r, 90, 180, 8);
    appendArc(out, {-h, -h}, r, 180, 270, 8);
    return normalizedOutline(out);
}

Outline triangleOutline() { return regularPolygonOutline(3); }
Outline hexagonOutline() { return regularPolygonOutline(6, 30.0f); }
Outline octagonOutline() { return regularPolygonOutline(8, 22.5f); }
Outline diamondOutline() { return normalizedOutline(Outline{{0, -0.5f}, {0.36f, 0}, {0, 0.5f}, {-0.36f, 0}}); }

Outline starOutline(int points, float innerRatio) {
    Outline out;
    const int n = std::max(points, 3);
    const float inner = std::clamp(innerRatio, 0.05f, 1.0f);
    // Even steps are tips and odd steps are notches, half a tip spacing apart: with n = 5 there is
    // a tip at 90 degrees, a notch at 126 and the next tip at 162.
    for (int i = 0; i < 2 * n; ++i)
        out.push_back(polar(i % 2 == 0 ? 1.0f : inner, (90.0f + 180.0f * static_cast<float>(i) / static_cast<float>(n)) * kDeg));
    return normalizedOutline(out);
}

Outline heartOutline() {
    Outline out;
    for (int i = 0; i < 160; ++i) {
        const float t = 2.0f * kPi * static_cast<float>(i) / 160.0f;
        const float s = std::sin(t);
        // The curve starts in the upper notch at (0, 5), goes down the right side to the point at
        // (0, -17) and returns on the left. That is clockwise and far larger than one unit;
        // normalizedOutline corrects both.
        out.push_back({16.0f * s * s * s,
                       13.0f * std::cos(t) - 5.0f * std::cos(2 * t) - 2.0f * std::cos(3 * t) - std::cos(4 * t)});
    }
    return normalizedOutline(out);
}

Outline flowerOutline(int petals) {
    const int n = std::clamp(petals, 3, 16);
    std::vector<Outline> parts{disc({0, 0}, 0.3f)};
    // Petals shrink as their number grows, and the cap of 0.2 holds up to seven. With n = 8 the
    // radius is about 0.184. Their centres sit at 0.5 minus the radius, so each petal reaches
    // exactly 0.5 from the middle.
    const float petalRadius = std::min(0.2f, 0.3f * std::sin(kPi / static_cast<float>(n)) * 1.6f);
    for (int i = 0; i < n; ++i)
        parts.push_back(disc(polar(0.5f - petalRadius, (90.0f + 360.0f * static_cast<float>(i) / static_cast<float>(n)) * kDeg),
                             petalRadius));
    return radialUnion({0, 0}, parts);
}

Outline cloudOutline() {
    // The box bottom at y = -0.26 is level with the lowest points of three of the discs, which
    // gives the flat base.
    return radialUnion({0, -0.02f}, {disc({-0.3f, -0.06f}, 0.2f), disc({-0.08f, 0.1f}, 0.26f), disc({0.2f, 0.06f}, 0.22f),
                                     disc({0.36f, -0.1f}, 0.16f), box(-0.3f, -0.26f, 0.36f, -0.06f),
                                     disc({-0.3f, -0.1f}, 0.16f)});
}

Outline dropOutline() {
    Outline out;
    for (int i = 0; i < 120; ++i) {
        const float t = 2.0f * kPi * static_cast<float>(i) / 120.0f;
        // t = 0 is the tip: the second factor vanishes there and pinches the curve to a point,
        // while at t = pi it is 1 and leaves the bottom round. t / 2 stays below pi, so pow gets
        // no negative base.
        out.push_back({std::sin(t) * std::pow(std::sin(t * 0.5f), 1.2f), std::cos(t)});
    }
    return normalizedOutline(out);
}

Outline moonOutline() {
    // Circle a less circle b, which overlaps its upper right.
    const Vec2 ca{0, 0}, cb{0.24f, 0.12f};
    const float ra = 0.5f, rb = 0.42f;
    const float d = distance(ca, cb);
    // Signed distance from ca, along the line of centres, to the chord through both crossings; h
    // is half that chord. Here d is about 0.268, along 0.271 and h 0.42. The circles must really
    // cross, or h becomes the root of a negative number.
    const float along = (ra * ra - rb * rb + d * d) / (2.0f * d);
    const float h = std::sqrt(ra * ra - along * along);
    const Vec2 u = (cb - ca) / d, n{-u.y, u.x};
    const Vec2 p1 = ca + u * along + n * h, p2 = ca + u * along - n * h;
    // atan2 yields angles within -180 to 180 degrees, so the loops below add or subtract whole
    // turns until each arc sweeps the intended way. For the outer arc, p1 is near 84 degrees and
    // p2 near -31, which becomes 329.
    auto angleOf = [](Vec2 c, Vec2 p) { return std::atan2(p.y - c.y, p.x - c.x) / kDeg; };
    // The outer arc of a runs counter-clockwise from p1 round the far side to p2.
    float a1 = angleOf(ca, p1), a2 = angleOf(ca, p2);
    while (a2 <= a1) a2 += 360.0f;
    Outline out;
    appendArc(out, ca, ra, a1, a2, 64);
    // The inner arc of b runs back from p2 to p1 through the inside of a.
    float b2 = angleOf(cb, p2), b1 = angleOf(cb, p1);
    while (b1 >= b2) b1 -= 360.0f;
    // Runs from 1 to 47 because p2 and p1 themselves are already the ends of the outer arc.
    for (int i = 1; i < 48; ++i)
        out.push_back(cb + polar(rb, (b2 + (b1 - b2) * static_cast<float>(i) / 48.0f) * kDeg));
    return normalizedOutline(out);
}

Outline umbrellaOutline() {
    const float rim = 0.1f, shaft = 0.025f, bottom = -0.32f, hook = 0.1f;
    Outline out;
    appendArc(out, {0, rim}, 0.5f, 0, 180, 48);   // canopy, right rim over the top to the left rim
    // Scallops along the canopy's lower edge, left half then right half,
    // with the shaft and its hook in the gap between them.
    const float half = (0.5f - shaft) / 2.0f;
    for (int k = 0; k < 2; ++k) {
        const float x0 = -0.5f + half * static_cast<float>(k);
        // Going from 180 down to 0 passes over the top, so each scallop runs left to right and
        // bites upward into the canopy. The two left ones span x = -0.5 to -0.025, ending where
        // the shaft begins.
        appendArc(out, {x0 + half * 0.5f, rim}, half * 0.5f, 180, 0, 10);
    }
    out.push_back({-shaft, rim});
    out.push_back({-shaft, bottom});
    // The hook is traced as two half circles about one centre: the inner edge leaves the shaft's
    // left side and swings under to the left, then the wider outer edge returns beneath it to the
    // shaft's right side.
    appendArc(out, {-hook, bottom}, hook - shaft, 0, -180, 16);
    appendArc(out, {-hook, bottom}, hook + shaft, -180, 0, 20);
    out.push_back({shaft, rim});
    for (int k = 0; k < 2; ++k) {
        const float x0 = shaft + half * static_cast<float>(k);
        appendArc(out, {x0 + half * 0.5f, rim}, half * 0.5f, 180, 0, 10);
    }
    return normalizedOutline(out);
}

// ---- Toy silhouettes -----------------------------------------------------------

Outline butterflyOutline() {
    // The antennae lie along rays from the centre, at 72 and 108 degrees, so the ray casting can
    // follow their thin sides.
    return radialUnion({0, 0}, {ellipse({-0.26f, 0.14f}, 0.26f, 0.2f, -30), ellipse({0.26f, 0.14f}, 0.26f, 0.2f, 30),
                                ellipse({-0.2f, -0.2f}, 0.17f, 0.14f, 25), ellipse({0.2f, -0.2f}, 0.17f, 0.14f, -25),
                                ellipse({0, 0}, 0.055f, 0.32f), bar(polar(0.2f, 72 * kDeg), polar(0.5f, 72 * kDeg), 0.03f),
                                bar(polar(0.2f, 108 * kDeg), polar(0.5f, 108 * kDeg), 0.03f),
                                disc(polar(0.5f, 72 * kDeg), 0.035f), disc(polar(0.5f, 108 * kDeg), 0.035f)});
}

Outline iceCreamConeOutline() {
    return radialUnion({0, 0.05f}, {Outline{{-0.27f, 0.05f}, {0.27f, 0.05f}, {0, -0.55f}}, disc({0, 0.2f}, 0.28f),
                                    disc({0, 0.46f}, 0.1f)});
}

Outline popsicleOutline() {
    return radialUnion({0, 0}, {box(-0.25f, -0.22f, 0.25f, 0.2f), disc({0, 0.2f}, 0.25f), box(-0.06f, -0.5f, 0.06f, -0.2f),
                                disc({0, -0.5f}, 0.06f)});
}

Outline sundaeOutline() {
    return radialUnion({0, 0.02f}, {Outline{{-0.4f, 0}, {0.4f, 0}, {0.2f, -0.3f}, {-0.2f, -0.3f}},
                                    box(-0.06f, -0.42f, 0.06f, -0.28f), ellipse({0, -0.44f}, 0.2f, 0.05f),
                                    disc({-0.18f, 0.12f}, 0.2f), disc({0.18f, 0.12f}, 0.2f), disc({0, 0.24f}, 0.2f),
                                    disc({0, 0.5f}, 0.07f)});
}

Outline bearFaceOutline() {
    return radialUnion({0, 0}, {disc({0, -0.04f}, 0.4f), disc({-0.3f, 0.28f}, 0.15f), disc({0.3f, 0.28f}, 0.15f)});
}

Outline hairbandOutline() {
    const float from = -15.0f, to = 195.0f, mid = 0.45f, half = 0.05f;
    Outline out;
    // Traced by hand because ray casting would fill the hollow of the band. The order is outer
    // edge, round cap at 195 degrees, inner edge backwards, round cap at -15 degrees; each piece
    // starts where the last one ended.
    appendArc(out, {0, 0}, mid + half, from, to, 64);
    appendArc(out, polar(mid, to * kDeg), half, to, to + 180.0f, 8);
    appendArc(out, {0, 0}, mid - half, to, from, 64);
    appendArc(out, polar(mid, from * kDeg), half, from + 180.0f, from + 360.0f, 8);
    return normalizedOutline(out);
}

Outline fishOutline() {
    // The tail is notched at (0.4, 0) and so not convex. It is split there into two triangles,
    // since rayExit handles convex parts only.
    return radialUnion({-0.1f, 0}, {ellipse({-0.1f, 0}, 0.36f, 0.25f), Outline{{0.15f, 0}, {0.5f, 0.28f}, {0.4f, 0}},
                                    Outline{{0.15f, 0}, {0.4f, 0}, {0.5f, -0.28f}},
                                    Outline{{-0.28f, 0.18f}, {0.05f, 0.18f}, {-0.08f, 0.36f}}});
}

Outline pineappleOutline() {
    return radialUnion({0, -0.05f}, {ellipse({0, -0.14f}, 0.3f, 0.38f), Outline{{-0.08f, 0.18f}, {0.08f, 0.18f}, {0, 0.62f}},
                                     Outline{{-0.14f, 0.18f}, {0.0f, 0.2f}, {-0.24f, 0.52f}},
                                     Outline{{0.0f, 0.2f}, {0.14f, 0.18f}, {0.24f, 0.52f}}});
}

Outline unicornOutline() {
    return radialUnion({-0.04f, 0.02f}, {disc({-0.06f, 0.06f}, 0.28f), ellipse({0.2f, -0.14f}, 0.22f, 0.15f, -30),
                                         Outline{{0.0f, 0.3f}, {0.12f, 0.26f}, {0.24f, 0.64f}},
                                         Outline{{-0.22f, 0.26f}, {-0.08f, 0.32f}, {-0.2f, 0.5f}},
                                         bar({-0.12f, -0.05f}, {-0.26f, -0.45f}, 0.3f)});
}

Outline friesOutline() {
    std::vector<Outline> parts{Outline{{-0.3f, 0.05f}, {0.3f, 0.05f}, {0.22f, -0.5f}, {-0.22f, -0.5f}}};
    const Vec2 c{0, -0.15f};
    const float lengths[] = {0.48f, 0.58f, 0.64f, 0.56f, 0.46f};
    for (int i = 0; i < 5; ++i) {
        // The bars fan out in steps of 11 degrees, from 68 on the right to 112 on the left. They
        // radiate from c, which is also the viewpoint of the union, so no bar hides the gap beside
        // it. lengths are measured from c, not from the rim.
        const float a = (90.0f + 11.0f * static_cast<float>(i - 2)) * kDeg;
        parts.push_back(bar(c + polar(0.15f, a), c + polar(lengths[i], a), 0.075f));
    }
    return radialUnion(c, parts);
}

Outline duckOutline() {
    return radialUnion({-0.08f, 0.0f}, {ellipse({0.05f, -0.15f}, 0.4f, 0.24f), disc({-0.2f, 0.2f}, 0.19f),
                                        Outline{{-0.34f, 0.24f}, {-0.34f, 0.12f}, {-0.56f, 0.16f}},
                                        Outline{{0.3f, -0.05f}, {0.5f, 0.14f}, {0.44f, -0.12f}}});
}

Outline kittyOutline() {
    return radialUnion({0, 0}, {ellipse({0, -0.06f}, 0.42f, 0.34f), Outline{{-0.38f, 0.08f}, {-0.08f, 0.24f}, {-0.32f, 0.46f}},
                                Outline{{0.08f, 0.24f}, {0.38f, 0.08f}, {0.32f, 0.46f}}});
}

Outline crownOutline() {
    std::vector<Outline> parts{box(-0.42f, -0.32f, 0.42f, 0.0f)};
    const float valleys[] = {-0.42f, -0.25f, -0.08f, 0.08f, 0.25f, 0.42f};
    const Vec2 tips[] = {{-0.46f, 0.3f}, {-0.2f, 0.36f}, {0.0f, 0.42f}, {0.2f, 0.36f}, {0.46f, 0.3f}};
    for (int i = 0; i < 5; ++i) {
        // Spike i stands on valleys[i] to valleys[i + 1], so valleys needs one entry more than
        // tips.
        parts.push_back(Outline{{valleys[i], 0.0f}, {valleys[i + 1], 0.0f}, tips[i]});
        parts.push_back(disc(tips[i], 0.045f));
    }
    return radialUnion({0, -0.16f}, parts);
}

// ---- Lookup --------------------------------------------------------------------

Outline outlineByName(std::string_view name) {
    // The match is exact, including case. An unknown name gives an empty outline, which callers
    // have to check for.
    for (const NamedOutline& n : kNamed)
        if (n.name == name) return n.make();
    return {};
}

std::span<const std::string_view> outlineNames() { return kNames; }

// ---- Polygon helpers -----------------------------------------------------------

float signedArea(std::span<const Vec2> polygon) {
    // Shoelace sum: positive for counter-clockwise, negative for clockwise. The unit square from
    // the origin gives crosses 0, 1, 1, 0 and so area 1. An empty polygon skips the loop, and with
    // it the modulo by zero, and returns 0.
    float sum = 0.0f;
    for (std::size_t i = 0; i < polygon.size(); ++i) sum += cross(polygon[i], polygon[(i + 1) % polygon.size()]);
    return sum * 0.5f;
}

bool polygonContains(std::span<const Vec2> polygon, Vec2 p) {
    bool inside = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Vec2 a = polygon[i], b = polygon[j];
        // Counts crossings of a ray towards +X. A vertex level with p counts as not above it, so a
        // ray through a vertex shared by a rising pair of edges is counted once. Edges whose ends
        // pass the first test differ in y, so the division is never by zero.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

// Ear clipping: cuts off one convex corner at a time until a triangle remains, giving n - 2 index
// triples into the caller's polygon. The polygon should not cross itself. The nested scans make
// the worst case cubic in the point count.
std::vector<int> triangulate(std::span<const Vec2> polygon) {
    std::vector<int> out;
    const int n = static_cast<int>(polygon.size());
    if (n < 3) return out;
    std::vector<int> ring(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) ring[static_cast<std::size_t>(i)] = i;
    // Only the indices are reversed, so clockwise input still yields counter-clockwise triangles
    // that refer to the caller's own numbering.
    if (signedArea(polygon) < 0.0f) std::reverse(ring.begin(), ring.end());
    auto at = [&](int i) { return polygon[static_cast<std::size_t>(i)]; };
    auto inTriangle = [](Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
        return cross(b - a, p - a) >= 0.0f && cross(c - b, p - b) >= 0.0f && cross(a - c, p - c) >= 0.0f;
    };
    std::size_t i = 0;
    std::size_t sinceLastEar = 0;
    while (ring.size() > 3) {
        const std::size_t m = ring.size();
        const int ia = ring[(i + m - 1) % m], ib = ring[i % m], ic = ring[(i + 1) % m];
        const Vec2 a = at(ia), b = at(ib), c = at(ic);
        // Strictly positive, so reflex corners and straight ones are passed over.
        bool ear = cross(b - a, c - b) > 0.0f;
        for (std::size_t k = 0; ear && k < m; ++k) {
            const int ik = ring[k];
            if (ik == ia || ik == ib || ik == ic) continue;
            const Vec2 p = at(ik);
            // Another vertex at the same position as a corner would count as inside, because
            // inTriangle includes the border, and would block a valid ear.
            if (p == a || p == b || p == c) continue;
            if (inTriangle(p, a, b, c)) ear = false;
        }
        // A polygon with no ear left (degenerate input) still terminates.
        if (ear || sinceLastEar > m) {
            out.insert(out.end(), {ia, ib, ic});
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i % m));
            sinceLastEar = 0;
            // i < m holds here, so this equals i modulo the new size: the index now names the
            // vertex after the removed one. With m = 5, i = 2 stays 2, and i = 4 wraps to 0.
            i = (i + m - 1) % (m - 1);
        } else {
            i = (i + 1) % m;
            ++sinceLastEar;
        }
    }
    out.insert(out.end(), {ring[0], ring[1], ring[2]});
    return out;
}

Outline normalizedOutline(std::span<const Vec2> polygon) {
    Outline p(polygon.begin(), polygon.end());
    // Too few points for an area; they are returned unscaled and uncentred.
    if (p.size() < 3) return p;
    if (signedArea(p) < 0.0f) std::reverse(p.begin(), p.end());
    Vec2 lo = p[0], hi = p[0];
    for (Vec2 v : p) {
        lo = {std::min(lo.x, v.x), std::min(lo.y, v.y)};
        hi = {std::max(hi.x, v.x), std::max(hi.y, v.y)};
    }
    const float side = std::max(hi.x - lo.x, hi.y - lo.y);
    // All points coincide, so there is no size to divide by and the result is empty.
    if (!(side > 0.0f)) return {};
    const Vec2 centre = (lo + hi) * 0.5f;
    // One divisor for both axes keeps the proportions. This has to come before the clean-up below,
    // whose distance limit assumes a size of one.
    for (Vec2& v : p) v = (v - centre) / side;
    // Drop points nearly on top of their predecessor (under a 5000th of the
    // size) and points on a straight line between their neighbours.
    bool removed = true;
    // Removing a point gives its neighbours new neighbours, so passes repeat until one removes
    // nothing. Three points are always kept.
    while (removed && p.size() > 3) {
        removed = false;
        for (std::size_t i = 0; i < p.size() && p.size() > 3; ++i) {
            const Vec2 a = p[(i + p.size() - 1) % p.size()], b = p[i], c = p[(i + 1) % p.size()];
            const float ab = distance(a, b), bc = distance(b, c);
            // The cross product is ab * bc * sin(turn), so the second test limits the sine of the
            // turn to 1e-5 whatever the edge lengths. A 360-point circle turns one degree per
            // point, a sine of about 0.017, and keeps its points. A spike that doubles straight
            // back also has sine zero and is dropped.
            if (ab < 2e-4f || std::fabs(cross(b - a, c - b)) <= 1e-5f * ab * bc) {
                p.erase(p.begin() + static_cast<std::ptrdiff_t>(i));
                removed = true;
                // Looks again at the same index, which now holds the next point. At i = 0 the
                // unsigned value wraps, and the loop's increment brings it back to 0.
                --i;
            }
        }
    }
    return p;
}

}  // namespace tb
