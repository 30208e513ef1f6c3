#pragma once
// Pops the bubble wrap under every finger that touches or slides this
// frame, and under the primary pointer while it is held.
#include "engine/core/behaviour.h"

namespace tb {

class poptouch : public Behaviour {
public:
    static void reflect(Reflection<poptouch>&) {}
    void update() override;
};

}  // namespace tb
