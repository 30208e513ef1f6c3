#pragma once
// A block of the demo: knocks when it lands hard, and hops when touched.
#include "engine/core/behaviour.h"

namespace tb {

class DemoBlock : public Behaviour {
public:
    float hopSpeed = 5.0f;       // upward speed a touch gives, units per second
    float knockSpeed = 1.0f;     // impacts slower than this make no sound
    int knocks = 0;

    static void reflect(Reflection<DemoBlock>& r);

    void onCollisionEnter(const Collision& collision) override;
    void onPointerDown() override;
    void hop();
};

}  // namespace tb
