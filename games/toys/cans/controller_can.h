#pragma once
// One can of a level. It counts as fallen once it drops into the catch
// volume under the stall (it then disappears with a clatter) or crosses the
// edge of the play area; it rings when a ball strikes it. A bomb can blows
// everything near it away the first time a ball hits it.
#include "engine/core/behaviour.h"
#include "engine/core/handle_codec.h"
#include "engine/core/template.h"

namespace tb {

class Controller_Can : public Behaviour {
public:
    bool hasFallen = false;
    bool isBombCan = false;
    int blastForce = 30;    // impulse at the can, falling off to nothing at blastRadius
    int blastRadius = 5;
    Template blastFX;       // the blast effect

    static void reflect(Reflection<Controller_Can>& r) {
        r.field("hasFallen", &Controller_Can::hasFallen);
        r.field("isBombCan", &Controller_Can::isBombCan);
        r.field("blastForce", &Controller_Can::blastForce);
        r.field("blastRadius", &Controller_Can::blastRadius);
        r.field("blastFX", &Controller_Can::blastFX);
    }

    void onTriggerEnter(Collider& other) override;
    void onCollisionEnter(const Collision& collision) override;

private:
    void explode();
};

}  // namespace tb
