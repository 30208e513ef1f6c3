#pragma once
// pintriger: the zone at a pin's head. When it meets a surface tagged "lt"
// (the pin has fallen) it counts the pin once and switches itself off.
#include "engine/core/behaviour.h"

namespace tb {

class pintriger : public Behaviour {
public:
    void onTriggerEnter(Collider& other) override;
};

}  // namespace tb
