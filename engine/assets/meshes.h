#pragma once
// Meshes built from primitives in code. Every function returns a complete
// mesh (vertices, unit normals, uv; triangles clockwise seen from the front,
// so the front faces outward) centred on the origin unless it says
// otherwise. Sizes default to one unit across.
#include <span>

#include "engine/math/vec.h"
#include "engine/render/mesh.h"

namespace tb {

// A box; with `edgeRadius` > 0 its edges and corners are rounded by that
// radius (clamped to half the smallest side) over `edgeSegments` steps.
// Each face maps the whole uv square.
Mesh cubeMesh(Vec3 size = {1, 1, 1}, float edgeRadius = 0.0f, int edgeSegments = 4);
// Longitude and latitude rings; u runs once around, v from the bottom pole to the top.
Mesh sphereMesh(float radius = 0.5f, int longitudeSegments = 32, int latitudeSegments = 16);
// Along Y, with flat caps.
Mesh cylinderMesh(float radius = 0.5f, float height = 2.0f, int segments = 32);
// Along Y: `height` is the whole length, hemispheres included.
Mesh capsuleMesh(float radius = 0.5f, float height = 2.0f, int segments = 32, int capRings = 8);
// Base at y = -height/2, tip at +height/2, with a flat base.
Mesh coneMesh(float radius = 0.5f, float height = 1.0f, int segments = 32);
// Around the Y axis: `radius` to the middle of the tube.
Mesh torusMesh(float radius = 0.4f, float tubeRadius = 0.1f, int segments = 48, int tubeSegments = 24);
// A grid on the XZ plane facing +Y with (subdivisionsX + 1) x (subdivisionsZ + 1)
// vertices, row by row from -Z, each row from -X; uv (0, 0) at the -X,-Z corner.
Mesh planeMesh(float width = 10.0f, float depth = 10.0f, int subdivisionsX = 10, int subdivisionsZ = 10);
// A square on the XY plane facing -Z (towards a camera looking along +Z).
Mesh quadMesh(float width = 1.0f, float height = 1.0f);

// `profile` (x = distance from the axis, y = height) turned about the Y axis
// over `segments` steps. The surface faces the right-hand side of the
// profile's direction of travel: run it counter-clockwise around the solid's
// section (up the outside, for a solid standing on the axis). Profile
// corners sharper than `creaseDegrees` stay sharp; gentler ones are smoothed.
// A profile whose last point equals its first is a closed loop (a torus).
Mesh latheMesh(std::span<const Vec2> profile, int segments = 32, float creaseDegrees = 35.0f);
// A closed outline (either winding, simple) on the XY plane pushed along Z:
// front cap at z = -depth/2 facing -Z, back cap at +depth/2 facing +Z, and
// the walls between. Cap uv maps the outline's bounds; wall corners sharper
// than `creaseDegrees` stay sharp.
Mesh extrudeMesh(std::span<const Vec2> outline, float depth = 0.2f, float creaseDegrees = 35.0f);

}  // namespace tb
