#pragma once
// One die: thrown with a kick up, a pull towards the camera and a strong
// random spin; pulled down harder while it falls, kept under the manager's
// speed cap, and clacking on every impact. `number` is the face value the
// counting zone last read for it.
#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/handle_codec.h"
#include "engine/physics3d/rigidbody.h"

namespace tb {

class DiceControl : public Behaviour {
public:
    int number = 0;          // 0 until a face has been read
    Handle<Rigidbody> rb;    // taken when it first runs

    static void reflect(Reflection<DiceControl>& r) {
        r.field("number", &DiceControl::number);
        r.field("rb", &DiceControl::rb);
        r.method("ThrowDice", &DiceControl::ThrowDice);
    }

    void awake() override;
    void fixedUpdate() override;
    void onCollisionEnter(const Collision& collision) override;

    void ThrowDice();
};

}  // namespace tb
