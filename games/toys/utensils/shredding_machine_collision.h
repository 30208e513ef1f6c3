#pragma once
// ShreddingMachineCollision: the trigger volume of the machine's mouth; it
// tells the game while a utensil is in it, and whether a given one is.
// collisionwithshred: the volume inside the machine that shreds a utensil
// falling into it and counts it 8 s later.
#include "engine/core/behaviour.h"

namespace tb {

class ShreddingMachineCollision : public Behaviour {
public:
    void onTriggerStay(Collider& other) override;
    void onTriggerExit(Collider& other) override;
    // True when `utensil`'s own collider lies in the mouth's volume now.
    bool holds(const SceneObject& utensil) const;
};

class collisionwithshred : public Behaviour {
public:
    static constexpr float kShredSeconds = 8.0f;

    static void reflect(Reflection<collisionwithshred>& r) { r.method("incrementit", &collisionwithshred::incrementit); }

    void onTriggerEnter(Collider& other) override;
    void incrementit();
};

}  // namespace tb
