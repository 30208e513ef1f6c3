#pragma once
// The counting zone under the tray's floor: every physics step each face
// trigger of a die inside it sets that die's value, and the total is
// refreshed.
#include "engine/core/behaviour.h"
#include "engine/physics3d/collider.h"

namespace tb {

class CheckZone : public Behaviour {
public:
    void onTriggerEnter(Collider& other) override { count(other); }
    void onTriggerStay(Collider& other) override { count(other); }

    // The value a face trigger stands for, by its name ("T1" .. "T10"; 0 otherwise).
    int GetDiceScore(const Collider& col) const;

private:
    void count(Collider& other);
};

}  // namespace tb
