#pragma once
// The axe's blade: a trigger volume carried down by the swing. A standing
// log ("Stump") it enters is split, once, however many colliders it has.
#include "engine/core/behaviour.h"

namespace tb {

class AxeTrigger : public Behaviour {
public:
    void onTriggerEnter(Collider& other) override;
};

}  // namespace tb
