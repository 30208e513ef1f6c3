#pragma once
// The 3D stage a toy stands on: a perspective main camera aimed at the toy
// that widens its view on narrow screens, so the toy's width always fits,
// and the one directional light.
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

}  // namespace tb
