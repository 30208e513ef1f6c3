#pragma once
// The kit's mesh child (common/kit/mesh_child.h) with its pose given as
// three vectors. A solid piece of a model built from primitives: a child object placed,
// turned and scaled in its parent, drawing a registry mesh with a registry
// material (a toy's leg, a press column, a pencil's ferrule).
#include <string>

#include "engine/math/vec.h"

namespace tb {

class MeshRenderer;
class SceneObject;

// A new child of `parent` named `name`, at `localPosition`, turned by the
// Euler angles `localEuler` (degrees) and scaled by `localScale`.
MeshRenderer& addMeshChild(SceneObject& parent, const std::string& name, const std::string& mesh,
                           const std::string& material, Vec3 localPosition, Vec3 localScale = {1, 1, 1},
                           Vec3 localEuler = {});

}  // namespace tb
