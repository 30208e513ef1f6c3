/*
 * Adds a child object that carries a light, turning the object itself because the light takes its
 * direction from the transform.
 */
#include "common/stage/stage.h"

#include "engine/core/scene_object.h"
#include "engine/math/quat.h"
#include "engine/render/light.h"

namespace tb {

void addStageLight(SceneObject& parent, Vec3 eulerDegrees, float intensity) {
    SceneObject& o = parent.addChild("Light");
    o.transform().setRotation(fromEuler(eulerDegrees.x, eulerDegrees.y, eulerDegrees.z));
    o.add<Light>().intensity = intensity;
}

}  // namespace tb
