#pragma once
// Removes its own object `Interval` seconds after it first runs (a split log
// that has lain long enough).
#include "engine/core/behaviour.h"

namespace tb {

class Destroyit : public Behaviour {
public:
    float Interval = 5.0f;  // seconds

    static void reflect(Reflection<Destroyit>& r) {
        r.field("Interval", &Destroyit::Interval);
        r.method("Destroyita", &Destroyit::Destroyita);
    }

    void start() override { invoke("Destroyita", Interval); }
    void Destroyita();
};

// Removes its own object 2 seconds after it first runs (a spent effect).
class particledie : public Behaviour {
public:
    static constexpr float kLifetime = 2.0f;
    void start() override;
};

}  // namespace tb
