#pragma once
// Hides its object `interval` seconds after each time it is shown; showing
// it again starts the interval afresh.
#include "engine/core/behaviour.h"

namespace tb {

class HideitAfter : public Behaviour {
public:
    float interval = 0.0f;  // seconds, from the scene

    static void reflect(Reflection<HideitAfter>& r);

    void onEnable() override;
    void hideit();
};

}  // namespace tb
