#pragma once
// A library of closed 2D outlines for pictures, sprites and extruded meshes.
// Every outline is a simple polygon, counter-clockwise, without a repeated
// last point, centred so its bounding box sits in the unit square
// [-0.5, 0.5]^2 with its larger side exactly 1 (y up).
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/vec.h"

namespace tb {

using Outline = std::vector<Vec2>;

// Basic shapes.
Outline circleOutline(int points = 96);
Outline regularPolygonOutline(int sides, float rotationDegrees = 0.0f);   // a corner points up at 0
Outline squareOutline(float cornerRadius = 0.0f);   // radius as a fraction of the side
Outline triangleOutline();
Outline hexagonOutline();
Outline octagonOutline();
Outline diamondOutline();
Outline starOutline(int points = 5, float innerRatio = 0.5f);
Outline heartOutline();
Outline flowerOutline(int petals = 6);
Outline cloudOutline();
Outline dropOutline();
Outline moonOutline();
Outline umbrellaOutline();

// Toy silhouettes.
Outline butterflyOutline();
Outline iceCreamConeOutline();
Outline popsicleOutline();
Outline sundaeOutline();
Outline bearFaceOutline();
Outline hairbandOutline();
Outline fishOutline();
Outline pineappleOutline();
Outline unicornOutline();
Outline friesOutline();
Outline duckOutline();
Outline kittyOutline();
Outline crownOutline();

// Every outline above under its short name ("circle", "heart", "ice-cream",
// "fries", ...), and the names in a stable order. Unknown names give an
// empty outline.
Outline outlineByName(std::string_view name);
std::span<const std::string_view> outlineNames();

// Polygon helpers shared by the painters and the meshes.
// Positive for counter-clockwise outlines.
float signedArea(std::span<const Vec2> polygon);
// Even-odd point test.
bool polygonContains(std::span<const Vec2> polygon, Vec2 p);
// Triangles (three indices into `polygon` each, counter-clockwise) covering
// a simple polygon of either winding; empty for fewer than 3 points.
std::vector<int> triangulate(std::span<const Vec2> polygon);
// The outline moved and scaled uniformly into the unit square (see above),
// made counter-clockwise, with duplicate and collinear points removed.
Outline normalizedOutline(std::span<const Vec2> polygon);

}  // namespace tb
