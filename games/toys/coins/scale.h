#pragma once
// Scale: a gentle pulse. The object rests at its own size for half of each
// period and swells to FinalScale times that size and back in the other
// half, on unscaled time.
#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/transform.h"
#include "engine/math/vec.h"

namespace tb {

class Scale : public Behaviour {
public:
    float FinalScale = 1.1f;
    float speed = 3.0f;  // radians of the pulse per second

    static void reflect(Reflection<Scale>& r);

    // Takes the transform and its resting scale.
    void start() override;
    void update() override;

private:
    Handle<Transform> trans_;
    Vec3 initialScale_{1, 1, 1};
};

// The pulse's factor at unscaled time `t`: 1 + (finalScale - 1) * clamp(sin(t * speed), 0, 1).
float pulseFactor(float t, float finalScale, float speed);

}  // namespace tb
