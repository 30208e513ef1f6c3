#pragma once
// Splits a simple polygon (convex or concave, either winding) into convex
// pieces of at most `maxVertices` points, counter-clockwise. Returns nothing
// for an outline that is not a simple polygon: fewer than three distinct
// points, no area, or crossing edges.
#include <span>
#include <vector>

#include "engine/math/vec.h"

namespace tb {

std::vector<std::vector<Vec2>> decomposeConvex(std::span<const Vec2> outline, int maxVertices = 8);

}  // namespace tb
