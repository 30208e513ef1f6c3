#pragma once
// The tee the waiting ball sits on. Its rest points hold a ball only while
// one waits: the moment a ball is thrown they step out of the physics world,
// so the throw leaves along its aim instead of glancing off its own tee, and
// they come back when the next ball appears.
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/handle.h"

namespace tb {

class Collider;

class BallTee : public Behaviour {
public:
    std::vector<Handle<Collider>> rests;  // the points under the waiting ball

    static void reflect(Reflection<BallTee>& r) { r.field("rests", &BallTee::rests); }

    void fixedUpdate() override;
};

}  // namespace tb
