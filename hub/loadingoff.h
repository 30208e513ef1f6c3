#pragma once
// Hides its object (a transient loading panel) 2 seconds after each time it
// is shown; showing it again starts the 2 seconds afresh.
#include "engine/core/behaviour.h"

namespace tb {

class Loadingoff : public Behaviour {
public:
    static constexpr float kDelay = 2.0f;

    static void reflect(Reflection<Loadingoff>& r);

    void onEnable() override;
    void Deactivateit();
};

}  // namespace tb
