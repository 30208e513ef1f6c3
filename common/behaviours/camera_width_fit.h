#pragma once
// Keeps a camera wide enough: it opens the view, never below the scene's
// own, so that `width` world units across fill no more than the screen's
// width. A perspective camera opens its vertical field of view (the width
// taken at `distance` in front of it); an orthographic one grows its size.
// Tall, narrow phones then see the whole scene, not a middle slice;
// squarer screens keep the scene's own view.
#include "engine/core/behaviour.h"

namespace tb {

class CameraWidthFit : public Behaviour {
public:
    float width = 10.0f;               // world units that must fit across
    float distance = 20.0f;            // perspective: from the camera, along its view
    float minFieldOfView = 40.0f;      // perspective: degrees, the view on screens wide enough
    float minOrthographicSize = 5.0f;  // orthographic: half the view's height on screens wide enough

    static void reflect(Reflection<CameraWidthFit>& r) {
        r.field("width", &CameraWidthFit::width);
        r.field("distance", &CameraWidthFit::distance);
        r.field("minFieldOfView", &CameraWidthFit::minFieldOfView);
        r.field("minOrthographicSize", &CameraWidthFit::minOrthographicSize);
    }

    void start() override { fit(); }
    // The screen may turn or resize while the game runs.
    void lateUpdate() override { fit(); }

    // On a screen of this width over height: the vertical field of view that
    // fits `width` at `distance`, never below `minFieldOfView`...
    float fieldOfViewFor(float aspect) const;
    // ... and the orthographic size that fits `width`, never below `minOrthographicSize`.
    float orthographicSizeFor(float aspect) const;

private:
    void fit();
};

}  // namespace tb
