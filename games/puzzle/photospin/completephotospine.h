#pragma once
// The next action of the picture spin, and whether the shown picture has
// been put back together.
#include "engine/core/behaviour.h"

namespace tb {

class Completephotospine : public Behaviour {
public:
    bool complt = false;

    static void reflect(Reflection<Completephotospine>& r) {
        r.field("complt", &Completephotospine::complt);
        r.method("next", &Completephotospine::next);
    }

    void start() override { complt = false; }
    // Hides the celebration and shows the next picture.
    void next();
};

}  // namespace tb
