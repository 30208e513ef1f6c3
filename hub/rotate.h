#pragma once
// A steady spin about the vertical axis, 100 degrees a second, the other
// angles held as the object had them.
#include "engine/core/behaviour.h"
#include "engine/math/vec.h"

namespace tb {

class Rotate : public Behaviour {
public:
    static constexpr float kDegreesPerSecond = 100.0f;

    Vec3 angle;  // Euler angles, degrees

    static void reflect(Reflection<Rotate>& r);

    void start() override;
    void update() override;
};

}  // namespace tb
