#pragma once
// A ring spreading on the water where a stone touched it: it grows, fades
// and removes itself.
#include "engine/core/behaviour.h"

namespace tb {

class Ripple : public Behaviour {
public:
    float lifetime = 1.1f;   // seconds
    float startSize = 0.3f;  // across, world units
    float endSize = 2.6f;

    static void reflect(Reflection<Ripple>& r) {
        r.field("lifetime", &Ripple::lifetime);
        r.field("startSize", &Ripple::startSize);
        r.field("endSize", &Ripple::endSize);
    }

    void start() override;
    void update() override;

private:
    float age_ = 0.0f;
};

}  // namespace tb
