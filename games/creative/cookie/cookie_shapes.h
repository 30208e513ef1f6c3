#pragma once
// The fourteen stamped shapes of the honeycomb cookie and the geometry cut
// from them: the outline in world units, the pieces the outline is made of
// (equal lengths of its perimeter), and the cells that fill its inside,
// kept a margin away from the outline so that a needle on the line never
// touches them.
#include <span>
#include <string>
#include <vector>

#include "engine/math/vec.h"

namespace tb {

inline constexpr int kCookieShapeCount = 14;

// The analytics event of shape `index`; "" outside 0..13.
std::string cookieShapeEvent(int index);
// The outline library's name of the shape's silhouette.
std::string cookieShapeOutline(int index);

// The shape's outline, counter-clockwise, its larger side `size`, centred.
std::vector<Vec2> cookieOutline(int index, float size);

struct OutlinePiece {
    Vec2 centre;
    float angleDegrees = 0.0f;  // of the piece's length, from the x axis
    float length = 0.0f;
};

// `count` pieces along the closed outline, each one count-th of its perimeter.
std::vector<OutlinePiece> outlinePieces(std::span<const Vec2> outline, int count);

// Centres of the square cells of side `cell` on a grid through the origin
// whose centres lie inside the outline at least `margin` from it.
std::vector<Vec2> insideCells(std::span<const Vec2> outline, float cell, float margin);

// The distance from `p` to the nearest edge of the closed outline.
float distanceToOutline(std::span<const Vec2> outline, Vec2 p);

}  // namespace tb
