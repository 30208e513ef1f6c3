#pragma once
// Keeps a throwing scene as wide as it is on a 9:16 phone: on narrower
// screens the camera's vertical field of view opens until the horizontal
// one reaches `minHorizontalFov`; on wider ones it stays at `fieldOfView`.
// The throw's aim does not depend on the field of view, only on the
// camera's pose, so the tuning holds on every screen.
#include "engine/core/behaviour.h"

namespace tb {

class TossCameraFit : public Behaviour {
public:
    float fieldOfView = 60.0f;       // vertical degrees on screens at least 9:16 wide
    float minHorizontalFov = 36.0f;  // degrees across, kept on narrower screens

    static void reflect(Reflection<TossCameraFit>& r) {
        r.field("fieldOfView", &TossCameraFit::fieldOfView);
        r.field("minHorizontalFov", &TossCameraFit::minHorizontalFov);
    }

    void start() override { fit(); }
    void lateUpdate() override { fit(); }

    // The horizontal field of view of a vertical one at `aspect` (width / height).
    static float horizontalFov(float verticalFov, float aspect);

private:
    void fit();
};

}  // namespace tb
