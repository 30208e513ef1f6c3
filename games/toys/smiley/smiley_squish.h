#pragma once
// How far a squishy button bulges out, 0 (resting) to 100 (popped out):
// the value the out and back animations drive, handed to the weight of the
// first blend shape of the button's mesh each frame.
#include "engine/core/behaviour.h"

namespace tb {

class SmileySquish : public Behaviour {
public:
    float squish = 0.0f;

    static void reflect(Reflection<SmileySquish>& r) { r.field("squish", &SmileySquish::squish); }

    void lateUpdate() override;
};

}  // namespace tb
