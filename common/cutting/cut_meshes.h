#pragma once
// Meshes of things that are cut: round sections with a rind and a cut face
// (a log, a carrot slice), half sections (a split log), and small tools to
// colour, turn and join meshes made from the primitives.
#include <functional>
#include <initializer_list>

#include "engine/math/color.h"
#include "engine/math/quat.h"
#include "engine/math/vec.h"
#include "engine/render/mesh.h"

namespace tb {

// Colours every vertex by `paint(position, normal)` (vertex colours tint a
// material that has them on).
void paintMesh(Mesh& mesh, const std::function<Color(Vec3 position, Vec3 normal)>& paint);
// Scales, then turns, then moves every vertex (normals turn along).
void transformMesh(Mesh& mesh, Vec3 scale, Quat rotation = {}, Vec3 offset = {});
// One mesh of all the parts (each keeps its colours; missing ones read white).
Mesh mergeMeshes(std::initializer_list<const Mesh*> parts);

// A round section standing on the Y axis, centred, `bottomRadius` at its
// foot and `topRadius` at its top (a slice of a tapering vegetable); `rind`
// on its sloping side, `flesh` on its flat faces.
Mesh taperedSectionMesh(float bottomRadius, float topRadius, float height, Color rind, Color flesh, int segments = 24);
// A round section standing on the Y axis, centred: `rind` on its round
// side, `flesh` on its flat faces.
Mesh roundSectionMesh(float radius, float height, Color rind, Color flesh, int segments = 28);
// Half of that section, the half at x >= 0: the flat cut face lies in the
// YZ plane and faces -X.
Mesh halfSectionMesh(float radius, float height, Color rind, Color flesh, int segments = 20);

}  // namespace tb
