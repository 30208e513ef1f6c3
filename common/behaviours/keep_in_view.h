#pragma once
// On a perspective camera: keeps at least a given angle in view both up and
// across, whatever the screen's shape. The camera's vertical field of view
// becomes the larger of `verticalFieldOfView` and the angle that shows
// `horizontalFieldOfView` across the screen, so a board stays whole on a
// tall phone and fills a tablet without slack.
#include "engine/core/behaviour.h"

namespace tb {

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

}  // namespace tb
