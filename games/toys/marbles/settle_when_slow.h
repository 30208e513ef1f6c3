#pragma once
// SettleWhenSlow: a marble on sand does not creep for ever. Once its body
// has moved slower than restSpeed for restTime, it is put to rest (asleep,
// with exactly zero velocity) until something touches it again.
#include "engine/core/behaviour.h"

namespace tb {

class SettleWhenSlow : public Behaviour {
public:
    float restSpeed = 0.15f;  // units a second
    float restTime = 0.3f;    // seconds

    static void reflect(Reflection<SettleWhenSlow>& r) {
        r.field("restSpeed", &SettleWhenSlow::restSpeed);
        r.field("restTime", &SettleWhenSlow::restTime);
    }

    void fixedUpdate() override;

private:
    float slowFor_ = 0.0f;
};

}  // namespace tb
