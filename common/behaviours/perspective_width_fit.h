#pragma once
// Keeps a perspective camera wide enough: it opens the camera's vertical
// field of view, never below `minFieldOfView`, so that `width` world units
// across at `distance` in front of the camera fill no more than the
// screen's width. Tall, narrow phones then see the whole scene, not a
// middle slice; squarer screens keep the scene's own view.
#include "engine/core/behaviour.h"

namespace tb {

class PerspectiveWidthFit : public Behaviour {
public:
    float width = 10.0f;          // world units that must fit across
    float distance = 20.0f;       // from the camera, along its view
    float minFieldOfView = 40.0f; // degrees: the view on screens wide enough

    static void reflect(Reflection<PerspectiveWidthFit>& r) {
        r.field("width", &PerspectiveWidthFit::width);
        r.field("distance", &PerspectiveWidthFit::distance);
        r.field("minFieldOfView", &PerspectiveWidthFit::minFieldOfView);
    }

    void start() override { fit(); }
    // The screen may turn or resize while the game runs.
    void lateUpdate() override { fit(); }

    // The vertical field of view that fits `width` at `distance` on a screen
    // of this width over height, never below `minFieldOfView`.
    float fieldOfViewFor(float aspect) const;

private:
    void fit();
};

}  // namespace tb
