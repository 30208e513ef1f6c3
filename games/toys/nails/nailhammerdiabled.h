#pragma once
// On the hammer's animated part: the swing animation calls disableanimator
// as it ends, which lets the next swing start.
#include "engine/core/behaviour.h"

namespace tb {

class nailhammerdiabled : public Behaviour {
public:
    static void reflect(Reflection<nailhammerdiabled>& r) {
        r.method("disableanimator", &nailhammerdiabled::disableanimator);
    }

    void disableanimator();
};

}  // namespace tb
