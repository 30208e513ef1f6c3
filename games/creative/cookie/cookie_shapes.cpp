/*
 * Turns a shape index into the geometry the game is played on. cookieOutline looks up the
 * silhouette named in the table and scales it. outlinePieces walks that closed polygon by arc
 * length in equal steps, and insideCells scans a grid for points that lie well inside it. Nothing
 * here keeps state between calls.
 */
#include "games/creative/cookie/cookie_shapes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/assets/outlines.h"
#include "engine/math/mathf.h"

namespace tb {
namespace {

struct ShapeEntry {
    const char* event;
    const char* outline;
};

// The row number is the shape index. Keep a row for each index below kCookieShapeCount: std::array
// would fill a missing one with null pointers, from which no std::string can be made.
const std::array<ShapeEntry, kCookieShapeCount> kShapes{{
    {"umbrella_cookie", "umbrella"},
    {"triangle_cookie", "triangle"},
    {"satrun_cookie", "circle"},
    {"lotus_cookie", "flower"},
    {"flame_cookie", "drop"},
    {"bell_cookie", "crown"},
    {"clouds_cookie", "cloud"},
    {"tree_cookie", "star"},
    {"bear_cookie", "bear-face"},
    {"bird_cookie1", "duck"},
    {"moon_cookie2", "moon"},
    {"cat_cookie3", "kitty"},
    {"dolphin_cookie4", "fish"},
    {"bat_cookie5", "heart"},
}};

float segmentDistance(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 ab = b - a;
    const float length2 = dot(ab, ab);
    // Clamping keeps the nearest point on the segment: for a (0, 0), b (2, 0) and p (3, 1), t is 6
    // / 4, cut to 1, so the distance runs to b, about 1.41. A zero-length edge takes t = 0 instead
    // of dividing by zero.
    const float t = length2 > 0.0f ? std::clamp(dot(p - a, ab) / length2, 0.0f, 1.0f) : 0.0f;
    const Vec2 nearest = a + ab * t;
    return length(p - nearest);
}

}  // namespace

std::string cookieShapeEvent(int index) {
    return index >= 0 && index < kCookieShapeCount ? kShapes[static_cast<std::size_t>(index)].event : "";
}

std::string cookieShapeOutline(int index) {
    return index >= 0 && index < kCookieShapeCount ? kShapes[static_cast<std::size_t>(index)].outline : "";
}

std::vector<Vec2> cookieOutline(int index, float size) {
    std::vector<Vec2> points = outlineByName(cookieShapeOutline(index));
    for (Vec2& p : points) p = p * size;
    return points;
}

// Length and angle are those of the chord between a piece's ends, while the centre lies on the
// outline. On a unit square starting (0, 0), (1, 0), a count of 2 gives a first piece centred at
// (1, 0), turned 45 degrees and 1.41 long.
std::vector<OutlinePiece> outlinePieces(std::span<const Vec2> outline, int count) {
    std::vector<OutlinePiece> pieces;
    const std::size_t n = outline.size();
    if (n < 2 || count < 1) return pieces;
    float perimeter = 0.0f;
    for (std::size_t i = 0; i < n; ++i) perimeter += length(outline[(i + 1) % n] - outline[i]);
    if (!(perimeter > 0.0f)) return pieces;

    // The point at arc length s along the outline.
    auto pointAt = [&](float s) {
        s = std::fmod(s, perimeter);
        for (std::size_t i = 0; i < n; ++i) {
            const Vec2 a = outline[i], b = outline[(i + 1) % n];
            const float edge = length(b - a);
            if (s <= edge && edge > 0.0f) return a + (b - a) * (s / edge);
            s -= edge;
        }
        return outline[0];
    };
    const float step = perimeter / static_cast<float>(count);
    for (int k = 0; k < count; ++k) {
        const Vec2 from = pointAt(step * static_cast<float>(k));
        const Vec2 to = pointAt(step * static_cast<float>(k + 1));
        const Vec2 middle = pointAt(step * (static_cast<float>(k) + 0.5f));
        const Vec2 along = to - from;
        pieces.push_back({middle, std::atan2(along.y, along.x) * kRad2Deg, length(along)});
    }
    return pieces;
}

float distanceToOutline(std::span<const Vec2> outline, Vec2 p) {
    float best = std::numeric_limits<float>::infinity();
    for (std::size_t i = 0; i < outline.size(); ++i)
        best = std::min(best, segmentDistance(p, outline[i], outline[(i + 1) % outline.size()]));
    return best;
}

std::vector<Vec2> insideCells(std::span<const Vec2> outline, float cell, float margin) {
    std::vector<Vec2> cells;
    if (outline.size() < 3 || !(cell > 0.0f)) return cells;
    float minX = outline[0].x, maxX = minX, minY = outline[0].y, maxY = minY;
    for (const Vec2& p : outline) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    // The grid is tied to the origin, not to the shape's edge: minX = -1.35 with cell 0.18 gives
    // floor(-7.5) = -8, a first column at -1.44.
    for (float y = std::floor(minY / cell) * cell; y <= maxY; y += cell)
        for (float x = std::floor(minX / cell) * cell; x <= maxX; x += cell) {
            const Vec2 p{x, y};
            if (polygonContains(outline, p) && distanceToOutline(outline, p) >= margin) cells.push_back(p);
        }
    return cells;
}

}  // namespace tb
