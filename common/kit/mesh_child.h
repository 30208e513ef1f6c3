#pragma once
// A solid in the world: a child object at a local pose with a mesh renderer
// drawing a registry mesh in a registry material (a board, a wheel, one
// part of a machine built from primitives).
#include <string>

#include "engine/math/vec.h"

namespace tb {

class MeshRenderer;
class SceneObject;

struct MeshPose {
    Vec3 position{};
    Vec3 scale{1.0f, 1.0f, 1.0f};
    Vec3 euler{};  // degrees
};

// A new child of `parent` named `name`, posed by `pose`, drawing the registry
// mesh `mesh` in the registry material `material`.
MeshRenderer& addMeshChild(SceneObject& parent, const std::string& name, const std::string& mesh,
                           const std::string& material, const MeshPose& pose = {});

}  // namespace tb
