#pragma once
// The light a toy's 3D stage is lit by.
#include "engine/math/vec.h"

namespace tb {

class SceneObject;

// A directional light child "Light" of `parent` pointing along `eulerDegrees`.
void addStageLight(SceneObject& parent, Vec3 eulerDegrees, float intensity = 1.0f);

}  // namespace tb
