#pragma once
// The stage of a game seen in perspective: its own main camera looking at
// the scene from a point, clearing to a colour, and the directional light
// that lights its lit materials (the hub lights only a few games itself).
#include "engine/math/color.h"
#include "engine/math/vec.h"

namespace tb {

class Camera;
class Light;
class SceneObject;

struct StageView {
    Vec3 at;                    // the camera's position in the parent
    Vec3 lookAt;                // the point it looks at
    Color background;
    float fieldOfView = 40.0f;  // vertical degrees on screens wide enough
    // World units across at `lookAt` that must fit the screen's width (the
    // view opens up on narrow phones); 0 keeps the field of view as it is.
    float fitWidth = 0.0f;
    float farClip = 300.0f;
};

// The child "Main Camera" of `parent`, tagged "MainCamera".
Camera& addStageCamera(SceneObject& parent, const StageView& view);
// A child directional light `name` shining along `direction`.
Light& addStageLight(SceneObject& parent, const char* name, Vec3 direction, float intensity = 1.1f);

}  // namespace tb
