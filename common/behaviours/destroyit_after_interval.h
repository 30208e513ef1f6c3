#pragma once
// Removes its own object `Interval` seconds after it first runs (a burst
// effect that cleans up after itself).
#include "engine/core/behaviour.h"

namespace tb {

class DestroyitAfterInterval : public Behaviour {
public:
    float Interval = 1.0f;  // seconds

    static void reflect(Reflection<DestroyitAfterInterval>& r) {
        r.field("Interval", &DestroyitAfterInterval::Interval);
        r.method("Destroyit", &DestroyitAfterInterval::Destroyit);
    }

    void start() override;
    void Destroyit();
};

}  // namespace tb
