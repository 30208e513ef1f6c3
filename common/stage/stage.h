#pragma once
// The 3D stage a toy stands on: a perspective main camera aimed at the toy
// that widens its view on narrow screens, so the toy's width always fits,
// the one directional light, and the toy's parts as registry meshes.
#include <string>

#include "engine/core/behaviour.h"
#include "engine/math/color.h"
#include "engine/math/vec.h"

namespace tb {

class Camera;
class SceneObject;

struct StageView {
    Vec3 eye;                 // where the camera stands (local to the parent)
    Vec3 target;              // the point it looks at
    float fieldOfView = 40.0f;  // vertical, degrees, on screens wide enough
    float fitWidth = 0.0f;    // world width at the target that must stay in view (0: no fitting)
    Color background{0.2f, 0.3f, 0.45f, 1.0f};
};

// Keeps the camera's vertical view at least `baseFieldOfView` and wide
// enough to show `fitWidth` world units across at `fitDistance`.
class FitPerspectiveWidth : public Behaviour {
public:
    float baseFieldOfView = 40.0f;
    float fitWidth = 0.0f;
    float fitDistance = 10.0f;

    static void reflect(Reflection<FitPerspectiveWidth>& r) {
        r.field("baseFieldOfView", &FitPerspectiveWidth::baseFieldOfView);
        r.field("fitWidth", &FitPerspectiveWidth::fitWidth);
        r.field("fitDistance", &FitPerspectiveWidth::fitDistance);
    }

    void start() override { fit(); }
    void lateUpdate() override { fit(); }

private:
    void fit();
};

// The child "Main Camera" of `parent`, tagged "MainCamera".
Camera& addStageCamera(SceneObject& parent, const StageView& view);
// A directional light child "Light" pointing along `eulerDegrees`.
void addStageLight(SceneObject& parent, Vec3 eulerDegrees, float intensity = 1.0f);
// A child `name` of `parent` drawing the registry mesh `mesh` with the
// registry material `material`, placed locally.
SceneObject& addMeshChild(SceneObject& parent, const std::string& name, const std::string& mesh,
                          const std::string& material, Vec3 at = {}, Vec3 scale = {1, 1, 1}, Vec3 eulerDegrees = {});

}  // namespace tb
