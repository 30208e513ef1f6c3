#pragma once
// The block puzzle's first-time help: the overlay shows until the first
// press on a shape, and once dismissed it never shows again.
#include "engine/core/behaviour.h"

namespace tb {

class InGameHelp : public Behaviour {
public:
    static void reflect(Reflection<InGameHelp>& r);

    void ShowBasicHelp();
    void StopHelp();
};

}  // namespace tb
