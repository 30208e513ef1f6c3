#pragma once
// Turns touches into switch presses: every touch that begins this frame casts
// a ray from the main camera through its point, across all layers, and the
// nearest collider it hits decides. A collider tagged "whitebutton" toggles
// the white switch of SwitchManager::instance, one tagged "blackbutton" the
// black switch; anything else, or no hit, does nothing.
#include "engine/core/behaviour.h"

namespace tb {

class TouchSwitch : public Behaviour {
public:
    void update() override;
};

}  // namespace tb
