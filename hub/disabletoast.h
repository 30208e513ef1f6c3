#pragma once
// Hides its in-scene message object 2 seconds after each time it is shown.
#include "engine/core/behaviour.h"

namespace tb {

class disabletoast : public Behaviour {
public:
    static void reflect(Reflection<disabletoast>& r);

    void onEnable() override;
    void disableit();
};

}  // namespace tb
