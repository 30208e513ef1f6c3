#pragma once
// The animated dish: its animation's events lay out the next dish while it
// is out of sight and keep the sponge from being taken up while it moves.
#include "engine/core/behaviour.h"

namespace tb {

class plate : public Behaviour {
public:
    static void reflect(Reflection<plate>& r);

    void Changeplate();
    void spongecolliderfalse();
    void spongecollidertrue();

private:
    void spongeCollider(bool enabled);
};

// The water from the tap: its animation ends the rinse.
class pipe : public Behaviour {
public:
    static void reflect(Reflection<pipe>& r);

    void AfterWatering();
};

}  // namespace tb
