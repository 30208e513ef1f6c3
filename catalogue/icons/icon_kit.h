#pragma once
// Internal to the icon drawings: colours, shape builders and the few
// painted parts that several drawings share (shaded balls, glints,
// boxes seen from three-quarters).
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

#include "engine/assets/shape_canvas.h"

namespace tb::icons {

using Canvas = ShapeCanvas;
using Drawing = void (*)(Canvas&);

struct NamedDrawing {
    std::string_view name;
    Drawing draw;
};

// The drawings of each group of games.
std::span<const NamedDrawing> puzzleDrawings();
std::span<const NamedDrawing> creativeDrawings();
std::span<const NamedDrawing> throwingDrawings();
std::span<const NamedDrawing> toyDrawings();
std::span<const NamedDrawing> machineDrawings();

// 0xRRGGBB.
Color hex(std::uint32_t rgb, float alpha = 1.0f);
// Darker (k < 1) by scaling; lighter by mixing with white.
Color darker(Color c, float k);
Color lighter(Color c, float towardsWhite);

ShapePath circle(Vec2 centre, float radius);
ShapePath ellipse(Vec2 centre, Vec2 radii, float rotationDegrees = 0.0f);
ShapePath box(const Rect& r, float radius = 0.0f);
ShapePath poly(std::initializer_list<Vec2> points);
ShapePath stroke(std::initializer_list<Vec2> points, float width);
ShapePath arc(Vec2 centre, float radius, float fromDegrees, float toDegrees, float width);
// A ring of an ellipse: the band between two ellipses.
ShapePath ellipseRing(Vec2 centre, Vec2 radii, float thickness);
// A band of the annulus between two radii, from one angle to another.
ShapePath annularSector(Vec2 centre, float inner, float outer, float fromDegrees, float toDegrees);
// A library outline (outlines.h) `size` across, centred, turned.
ShapePath outline(std::string_view name, Vec2 centre, float size, float rotationDegrees = 0.0f);
// A closed band `width` wide along a line of points (square ends), as one
// contour, so it can also be cut out as a hole.
std::vector<Vec2> band(std::span<const Vec2> line, float width);
// Points along a circle or an ellipse mapped through a face: centre + u*U + v*V.
std::vector<Vec2> onFace(Vec2 centre, Vec2 u, Vec2 v, int points = 32);
// Rolling hills filling the bottom of `area` up to about `height`.
ShapePath hills(const Rect& area, float height);
// A regular star of `points` tips.
ShapePath star(Vec2 centre, float outer, float inner, int points, float rotationDegrees = 90.0f);

// Three-quarter view from above: x runs to the upper right, z to the upper
// left and y straight up from `origin` (the nearest bottom corner).
Vec2 iso(Vec2 origin, float x, float y, float z);

// Card suits, `size` tall.
ShapePath heart(Vec2 centre, float size);
ShapePath spade(Vec2 centre, float size);
ShapePath diamond(Vec2 centre, float size);

// Painted parts.
void ball(Canvas& c, Vec2 centre, float radius, Color base);   // a shaded sphere with a glint
void glint(Canvas& c, Vec2 centre, float radius);              // a soft white highlight
// A box seen from three-quarters: `size` = (x, y, z) extents; its top, left
// and right faces lit from above.
void isoBox(Canvas& c, Vec2 origin, Vec3 size, Color color);
// A standing cylinder seen slightly from above: bottom centre, radius, height.
void cylinder(Canvas& c, Vec2 base, float radius, float height, Color side, Color top);
// A small burst of rays around a point (a pop or a spark).
void burst(Canvas& c, Vec2 centre, float inner, float outer, int rays, Color color, float width = 3.0f);

}  // namespace tb::icons
