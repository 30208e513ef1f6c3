#pragma once
// SliceMachineVegetableMove: a vegetable standing above the slicer, pushed
// down by the finger's downward slide (never lifted).
// SliceMachineVegetable: one segment of it, cut when it meets the blades.
#include "common/cutting/swipe_delta.h"
#include "engine/core/behaviour.h"

namespace tb {

class SliceMachineVegetableMove : public Behaviour {
public:
    static constexpr float kPushPerPixel = 0.004f;  // world units per pixel of downward slide

    float startYposition = 12.0f;
    float currentYPosition = 0.0f;

    static void reflect(Reflection<SliceMachineVegetableMove>& r) {
        r.field("startYposition", &SliceMachineVegetableMove::startYposition);
        r.field("currentYPosition", &SliceMachineVegetableMove::currentYPosition);
    }

    void start() override;
    void update() override;

private:
    SwipeDelta swipe_;
};

class SliceMachineVegetable : public Behaviour {
public:
    // Blades are trigger volumes tagged "machine"; a solid blade reports a collision.
    void onTriggerEnter(Collider& other) override;
    void onCollisionEnter(const Collision& collision) override;

private:
    void meet(Collider& other);
};

}  // namespace tb
