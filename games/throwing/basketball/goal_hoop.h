#pragma once
// The rim: twelve small spheres on a circle in the hoop's own space, so a
// ball bounces off its edge as off a real ring.
#include "engine/core/behaviour.h"

namespace tb {

class GoalHoop : public Behaviour {
public:
    static constexpr int kSpheres = 12;
    static constexpr float kRadius = 1.046f;
    static constexpr float kSphereRadius = 0.042f;
    static constexpr Vec3 kCentre{0.088f, 2.874f, 1.109f};

    void start() override;
};

}  // namespace tb
