#include "common/stage/stage.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/assets.h"
#include "engine/core/scene_object.h"
#include "engine/math/mathf.h"
#include "engine/math/quat.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"

namespace tb {

void FitPerspectiveWidth::fit() {
    Camera* camera = object().get<Camera>();
    if (!camera) return;
    const float aspect = camera->aspect();
    float fov = baseFieldOfView;
    if (fitWidth > 0.0f && fitDistance > 0.0f && aspect > 0.0f) {
        const float halfHeight = fitWidth * 0.5f / aspect;
        const float needed = 2.0f * std::atan(halfHeight / fitDistance) * kRad2Deg;
        fov = std::clamp(std::max(fov, needed), 1.0f, 150.0f);
    }
    camera->fieldOfView = fov;
}

Camera& addStageCamera(SceneObject& parent, const StageView& view) {
    SceneObject& o = parent.addChild("Main Camera");
    o.setTag("MainCamera");
    o.transform().setLocalPosition(view.eye);
    o.transform().setRotation(lookRotation(view.target - view.eye, Vec3::up()));
    Camera& camera = o.add<Camera>();
    camera.fieldOfView = view.fieldOfView;
    camera.clearFlags = CameraClearFlags::SolidColor;
    camera.backgroundColor = view.background;
    camera.nearClipPlane = 0.1f;
    camera.farClipPlane = 100.0f;
    FitPerspectiveWidth& fit = o.add<FitPerspectiveWidth>();
    fit.baseFieldOfView = view.fieldOfView;
    fit.fitWidth = view.fitWidth;
    fit.fitDistance = length(view.target - view.eye);
    return camera;
}

void addStageLight(SceneObject& parent, Vec3 eulerDegrees, float intensity) {
    SceneObject& o = parent.addChild("Light");
    o.transform().setRotation(fromEuler(eulerDegrees.x, eulerDegrees.y, eulerDegrees.z));
    o.add<Light>().intensity = intensity;
}

SceneObject& addMeshChild(SceneObject& parent, const std::string& name, const std::string& mesh,
                          const std::string& material, Vec3 at, Vec3 scale, Vec3 eulerDegrees) {
    SceneObject& o = parent.addChild(name);
    o.transform().setLocalPosition(at);
    o.transform().setLocalEulerAngles(eulerDegrees);
    o.transform().setLocalScale(scale);
    o.add<MeshRenderer>(assets().mesh(mesh), assets().material(material));
    return o;
}

}  // namespace tb
