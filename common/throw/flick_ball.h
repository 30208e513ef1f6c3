#pragma once
// What every ball of a flick thrower carries: whether the player has pressed
// it. A ball can be grabbed once only; a thrown ball is never grabbed again.
#include "engine/core/behaviour.h"

namespace tb {

class FlickBall : public Behaviour {
public:
    bool isActive = false;  // the player has pressed this ball

    static void reflect(Reflection<FlickBall>& r) {
        r.field("isActive", &FlickBall::isActive);
        r.method("ChangeActive", &FlickBall::ChangeActive);
    }

    void ChangeActive() { isActive = true; }
};

}  // namespace tb
