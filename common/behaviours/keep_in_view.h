#pragma once
// On a perspective camera: keeps at least a given angle in view both up and
// across, whatever the screen's shape. The camera's vertical field of view
// becomes the larger of `verticalFieldOfView` and the angle that shows
// `horizontalFieldOfView` across the screen, so a board stays whole on a
// tall phone and fills a tablet without slack.
#include "engine/core/behaviour.h"
#include "engine/math/color.h"
#include "engine/math/vec.h"

namespace tb {

class Camera;
class SceneObject;

class KeepInView : public Behaviour {
public:
    float verticalFieldOfView = 60.0f;    // degrees, the least seen up the screen
    float horizontalFieldOfView = 35.0f;  // degrees, the least seen across it

    static void reflect(Reflection<KeepInView>& r);

    // The vertical field of view that keeps both angles for a screen of
    // `aspect` (width / height).
    float fieldOfViewFor(float aspect) const;

    void start() override { fit(); }
    void lateUpdate() override { fit(); }

private:
    void fit();
};

// How a game frames its own perspective main camera.
struct CameraFraming {
    Vec3 position;
    Vec3 lookAt;
    float verticalFieldOfView = 60.0f;
    float horizontalFieldOfView = 35.0f;
    Color background{0.2f, 0.2f, 0.25f, 1.0f};
    float farClipPlane = 100.0f;
};

// A child "Main Camera" of `parent`, tagged "MainCamera", at
// `framing.position` looking at `framing.lookAt`, clearing to the
// background colour and keeping both angles in view.
Camera& addFramedMainCamera(SceneObject& parent, const CameraFraming& framing);

}  // namespace tb
